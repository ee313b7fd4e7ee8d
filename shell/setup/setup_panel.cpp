/*
 * Runs the setup panel, whose buttons and keys each open one settings dialog. A table ties each
 * button to its key and its dialog, so a new choice needs only a new row there. The panel stays
 * open behind the dialogs and ignores their results.
 */
#include "shell/setup/setup_panel.h"

#include "resources/setup_panel.h"
#include "shell/setup/dialer_settings.h"
#include "shell/setup/holiday_editor.h"
#include "shell/setup/parameters_dialog.h"
#include "shell/setup/password_dialog.h"
#include "shell/setup/time_planner_settings.h"
#include "shell/tools/tools.h"

#include <array>

namespace kv::shell {
namespace {

struct Choice {
    SETUP::Control button;
    char key;
    bool (*open)(Window owner);
};

constexpr std::array Choices = {
    Choice{SETUP::TimePlanner, 'T', OpenTimePlannerSetupDialog},
    Choice{SETUP::Password, 'S', OpenPasswordDialog},
    Choice{SETUP::Parameters, 'P', OpenParametersDialog},
    Choice{SETUP::Dialer, 'D', OpenDialerSetupDialog},
    Choice{SETUP::HolidaysAndEvents, 'E', OpenHolidayEventEditor},
};

bool InitSetupPanel(Window panel) {
    const Rect client = GetClientRect(MainWindow);
    const Rect rect = GetWindowRect(panel);
    // Puts 10/23 of the free space before the panel: 690 free pixels give 300.
    MoveWindowTo(panel, {(client.width - rect.width) * 10 / 23, (client.height - rect.height) * 10 / 23});
    AcceleratorWindow = panel;
    SetFocus(panel);
    return true;
}

bool RunSetupCommand(Window panel, int command) {
    for (const Choice& choice : Choices) {
        // Buttons and keys arrive as the same kind of number, and the search does not stop at a
        // match. No key may therefore equal the number of another button, or two dialogs would
        // open in turn.
        if (command == choice.button || command == choice.key) {
            SetChecked(panel[choice.button]);
            SetFocus(panel[choice.button]);
            choice.open(panel);
        }
    }
    return true;
}

bool SetupPanelDlgProc(Window panel, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitSetupPanel(panel);
    case WM_COMMAND: return RunSetupCommand(panel, message.command());
    default: return false;
    }
}

} // namespace

void OpenSetupPanel() {
    CreateToolDialog(CMD_SETUP, SETUP::Dialog(), SetupPanelDlgProc);
}

} // namespace kv::shell
