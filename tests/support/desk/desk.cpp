/*
 * Runs the whole program on a simulated machine and lets tests open its tools and answer its
 * messages.
 */
#include "tests/support/desk/desk.h"

#include "platform/system/process.h"
#include "shell/app/start_up.h"
#include "shell/tools/tools.h"

namespace kv::test {

Desk::Desk() : Driver(static_cast<Machine&>(*this)) {
    SetProgramDirectory(Directory);
}

Desk::~Desk() {
    // The program must end before its directory is taken away.
    endSession();
    SetProgramDirectory("");
}

void Desk::start() {
    run(shell::WinMain);
}

void Desk::open(MainCommand tool) {
    if (!isRunning())
        start();
    click(ToolbarWindow[tool]);
}

std::string Desk::message() const {
    const std::vector<Window> parts = GetChildren(top());
    // A message box is recognized by its controls: an untitled first one, the text, OK and perhaps
    // one more button.
    const bool isBox = top() != MainWindow && parts.size() >= 3 && parts.size() <= 4 &&
                       GetControlId(parts[1]) == KVMSG::Text && GetControlId(parts[2]) == IDOK &&
                       GetWindowText(parts[0]).empty();
    return isBox ? caption() + ": " + GetWindowText(parts[1]) : "";
}

std::string Desk::dismiss(int button) {
    std::string shown = message();
    if (!shown.empty())
        click(button);
    return shown;
}

} // namespace kv::test
