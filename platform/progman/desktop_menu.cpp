#include "platform/progman/desktop_menu.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"

#include <cctype>
#include <sstream>
#include <unistd.h>

namespace kv::progman {
namespace {

constexpr const char* FolderTemplate = R"([Desktop Entry]
Type=Directory
Name=%s
Icon=%s
)";

constexpr const char* MenuTemplate = R"(<Menu>
  <Name>Applications</Name>
  <Menu>
    <Name>%s</Name>
    <Directory>%s.directory</Directory>
    <Include><Category>X-%s</Category></Include>
  </Menu>
</Menu>
)";

constexpr const char* ItemTemplate = R"([Desktop Entry]
Type=Application
Name=%s
Exec=%s
Path=%s
Icon=%s
Terminal=false
Categories=Office;X-%s;
)";

HostPath ApplicationsDirectory() {
    return HostDataHome() / "applications";
}

bool Write(const HostPath& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    try {
        ReplaceHostFile(path, bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

/// A name as it can stand in a file name, a category or XML.
std::string IdOf(std::string_view name) {
    std::string id;
    for (const unsigned char character : name)
        id += character < 0x80 && std::isalnum(character) ? static_cast<char>(std::tolower(character)) : '-';
    return id;
}

std::string EscapeValue(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

std::string QuoteArgument(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (std::string_view("\"`$\\").find(character) != std::string_view::npos)
            quoted += '\\';
        quoted.append(character == '%' ? 2 : 1, character);
    }
    return quoted + '"';
}

HostPath HostProgram(const std::string& program, const std::string& directory) {
    const bool isViewer = EqualsNoCase(program, JoinPath(GetWindowsDirectory(), "WINHELP.EXE")) ||
                          EqualsNoCase(program, JoinPath(GetWindowsDirectory(), "NOTEPAD.EXE"));
    const HostPath host = ToHostPath(isViewer ? JoinPath(directory, "KVVIEW.EXE") : program);
    // env would take a path with "=" for a variable.
    const bool looksLikeVariable = host.string().find('=') != std::string::npos;
    return looksLikeVariable ? "." / host.lexically_relative(ToHostPath(directory)) : host;
}

/// The desktop knows nothing of the drive C: that the item was made on, so the command names it.
std::string ExecLine(const MenuItem& item) {
    std::istringstream words(item.commandLine);
    std::string word;
    words >> word;
    std::string line = "env " + QuoteArgument("KORVANE_HOME=" + ToHostPath("C:\\").string()) + " " +
                       QuoteArgument(HostProgram(word, item.directory).string());
    while (words >> word)
        line += " " + QuoteArgument(ToHostPath(word).string());
    return line;
}

bool InstallIcon(const MenuItem& item) {
    const std::vector<std::string> drawings = FindFiles(JoinPath(item.directory, "*.SVG"));
    if (drawings.empty())
        return true;
    const std::optional<std::string> drawing = ReadFile(JoinPath(item.directory, drawings.front()));
    return drawing &&
           Write(HostDataHome() / "icons/hicolor/scalable/apps" / (IdOf(item.group) + ".svg"), *drawing);
}

} // namespace

bool PrepareMenu() {
    std::error_code error;
    std::filesystem::create_directories(ApplicationsDirectory(), error);
    return !error && access(ApplicationsDirectory().c_str(), W_OK) == 0;
}

bool WriteMenuFolder(const std::string& group) {
    const std::string id = IdOf(group);
    return Write(HostDataHome() / "desktop-directories" / (id + ".directory"),
                 Format(FolderTemplate, EscapeValue(ToUtf8(group)).c_str(), id.c_str())) &&
           Write(HostConfigHome() / "menus/applications-merged" / (id + ".menu"),
                 Format(MenuTemplate, id.c_str(), id.c_str(), id.c_str()));
}

bool WriteMenuItem(const MenuItem& item) {
    if (item.name.empty() || item.commandLine.empty())
        return false;
    const std::string group = IdOf(item.group);
    const std::string entry =
        Format(ItemTemplate, EscapeValue(ToUtf8(item.name)).c_str(), EscapeValue(ExecLine(item)).c_str(),
               EscapeValue(ToHostPath(item.directory).string()).c_str(), group.c_str(), group.c_str());
    // An item such as "Korvane Help" does not need its group's name twice.
    const std::string name = IdOf(item.name);
    const std::string file = (name.starts_with(group) ? name : group + "-" + name) + ".desktop";
    return InstallIcon(item) && Write(ApplicationsDirectory() / file, entry);
}

} // namespace kv::progman
