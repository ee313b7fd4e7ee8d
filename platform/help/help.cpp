/*
 * Keeps one help window for the program. WinHelp makes it when none is open, loads the file anew
 * on each call, and then brings the window to the front.
 */
#include "platform/help/help.h"

#include "platform/help/help_window.h"
#include "platform/system/drives.h"
#include "platform/system/process.h"
#include "platform/window/internal/toolkit.h"

#include <QPointer>

namespace kv {
namespace {

// Becomes null by itself when the window is deleted, which also happens when the user closes it.
QPointer<help::HelpWindow> viewer;

HostPath Locate(std::string_view file) {
    return ToHostPath(file == FileNameOf(file) ? JoinPath(GetProgramDirectory(), file) : std::string(file));
}

} // namespace

void WinHelp(std::string_view file, HelpCommand command, std::string_view key) {
    if (command == HELP_QUIT) {
        delete viewer;
        return;
    }
    // A closed window may still await its deletion, so being hidden counts as not open, and a new
    // one is made.
    if (!IsHelpOpen()) {
        viewer = new help::HelpWindow;
        viewer->setWindowIcon(window::PictureIcon("help"));
    }
    viewer->open(QString::fromStdString(Locate(file)));
    if (command == HELP_PARTIALKEY)
        viewer->showSearch(window::ToQt(key));
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

bool IsHelpOpen() {
    return viewer && viewer->isVisible();
}

} // namespace kv
