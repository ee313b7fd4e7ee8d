// Groups and items as the files of the desktop's menu.
#pragma once

#include <string>

namespace kv::progman {

struct MenuItem {
    std::string group;
    std::string name;
    /// Paths, separated by blanks: a program and the files that it opens. WINHELP.EXE and NOTEPAD.EXE of
    /// the Windows directory stand for the viewer KVVIEW.EXE in the item's directory.
    std::string commandLine;
    /// Where the program starts. A drawing (.SVG) that lies here becomes the group's icon.
    std::string directory;
};

/// False when the user's menu cannot be written to.
bool PrepareMenu();
bool WriteMenuFolder(const std::string& group);
bool WriteMenuItem(const MenuItem& item);

} // namespace kv::progman
