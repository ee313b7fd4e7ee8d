/*
 * Carries out the commands of the main menu and the tool bar. RunMainCommand looks for a tool in
 * ToolOpeners first and leaves the rest to a switch. Tools, the letter writer and the
 * reorganization all begin by closing the active module, and give up if that is refused. They
 * share ActiveModuleDialog, which tells whether a tool is open, and ModuleOpen, which governs the
 * picture on the main window.
 */
#include "shell/app/commands.h"

#include "accessories/converter/unit_converter.h"
#include "accessories/world_time/world_time.h"
#include "contacts/address_book/address_book.h"
#include "contacts/phone_list/phone_list.h"
#include "contacts/reports/birthday_dialog.h"
#include "planner/calendar/calendar.h"
#include "planner/followup/follow_up_tool.h"
#include "planner/glance/day_glance.h"
#include "planner/glance/week_glance.h"
#include "planner/todo/to_do_lists.h"
#include "platform/help/help.h"
#include "platform/system/process.h"
#include "platform/window/loop.h"
#include "shell/app/reorganize_dialog.h"
#include "shell/app/session.h"
#include "shell/controls/boxes.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/setup/setup_panel.h"
#include "shell/tools/tools.h"

#include <map>

namespace kv::shell {
namespace {

// An opener returns nothing; OpenTool learns whether it worked from ActiveModuleDialog. A new tool
// needs only an entry here to be reached by its command.
const std::map<int, void (*)()> ToolOpeners = {
    {CMD_ADDRESS_BOOK, contacts::OpenAddressBook},
    {CMD_TIME_PLANNER, planner::OpenTimePlanner},
    {CMD_TO_DO_LISTS, planner::OpenToDoLists},
    {CMD_PHONE_LIST, contacts::OpenPhoneList},
    {CMD_FOLLOW_UP, planner::OpenFollowUp},
    {CMD_WORLD_TIME, accessories::OpenWorldTime},
    {CMD_UNIT_CONVERTER, accessories::OpenUnitConverter},
    {CMD_SETUP, OpenSetupPanel},
    {CMD_DAY_VIEW, planner::OpenDayGlance},
    {CMD_WEEK_VIEW, planner::OpenWeekGlance},
};

// Only sets the flag and asks for a repaint; the main window reads the flag when it paints.
void ShowSignOnPicture(bool show) {
    ModuleOpen = !show;
    InvalidateWindow(MainWindow);
}

// A refusal to close the active module returns before any button, picture or menu item has
// changed.
void OpenTool(MainCommand command, void (*open)()) {
    if (!CloseActiveModule(command))
        return;
    SetToolButton(command, true);
    // Lives to the end of the function, so the hourglass covers the opening and the updates after
    // it.
    const WaitCursor hourglass;
    open();
    // A tool whose tables cannot be opened has said so, and made no dialog.
    SetToolButton(command, bool(ActiveModuleDialog));
    // Without a dialog the picture comes back, as no tool covers the window.
    ShowSignOnPicture(!ActiveModuleDialog);
    // The item is disabled only while the day view itself is open; if it failed to open, it can be
    // chosen again.
    EnableMenuItem(MainWindow, CMD_DAY_VIEW, command != CMD_DAY_VIEW || !ActiveModuleDialog);
    // An opener may already have put the focus on one of its own controls, which this must not
    // undo.
    if (!IsWithin(GetFocus(), ActiveModuleDialog))
        SetFocus(ActiveModuleDialog);
}

// The letter writer is a separate program and leaves no module dialog, so the picture shows and
// the button stays down only during the launch.
void StartLetterWriter() {
    if (!CloseActiveModule(CMD_LETTER_WRITER))
        return;
    ShowSignOnPicture(true);
    SetToolButton(CMD_LETTER_WRITER, true);
    const WaitCursor hourglass;
    UpdateWindows();
    // A started program inherits the current directory, so this has to come before WinExec.
    ChangeToDataDirectory();
    if (!WinExec(ReadParameterText(KVPARAM::LetterWriter)))
        ShowError(GetActiveWindow(), "Cannot Launch this Application");
    SetToolButton(CMD_LETTER_WRITER, false);
}

bool ConfirmReorganize() {
    return ShowMessageBox(MainWindow,
                          "This  procedure will reorganize the database. "
                          "It will purge the unwanted data  and pack the "
                          "indexes  to improve  efficiency of access. It "
                          "also  reconstructs  indexes  corrupted due to "
                          "accidental failure (crash) of the hardware.",
                          "Caution", BoxButtons::OkCancel);
}

void Reorganize() {
    if (!CloseActiveModule(CMD_REORGANIZE))
        return;
    SetToolButton(CMD_REORGANIZE, true);
    ShowSignOnPicture(false);
    // A pending reorganization runs without asking. The flag must be tested first, or the question
    // would appear then too.
    if (ReorganizePending || ConfirmReorganize())
        ReorganizeTablesDialog(MainWindow);
    SetToolButton(CMD_REORGANIZE, false);
    ShowSignOnPicture(true);
    // A run that ends before its reorganization was done leaves it due for the next start.
    if (IsSessionEnding())
        return;
    // Whatever the pass met: the reminders go on with what can be read.
    if (ReorganizePending) {
        // Done only after a pending run, not after one chosen from the menu.
        PrepareToday();
        contacts::OpenBirthdayListDialog(MainWindow);
    }
    // Cleared last, because the test above still needs it and the early return must leave it set.
    ReorganizePending = false;
}

void FillAboutBox(Window dialog) {
    SetWindowText(dialog[ABOUTBOX::Product], "Korvane for Windows");
}

bool AboutDlgProc(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        FillAboutBox(dialog);
        CenterDialogInWorkArea(dialog);
    } else if (message.id == WM_COMMAND) {
        EndDialog(dialog, 1);
    }
    // Any command closes the box, so both messages count as handled and the rest are left alone.
    return message.id == WM_INITDIALOG || message.id == WM_COMMAND;
}

} // namespace

void RunMainCommand(int command) {
    if (command != CMD_DAY_VIEW)
        EnableMenuItem(MainWindow, CMD_DAY_VIEW, true);
    if (const auto opener = ToolOpeners.find(command); opener != ToolOpeners.end()) {
        // The cast is sound because the number was found among the keys, which are all main
        // commands.
        OpenTool(static_cast<MainCommand>(command), opener->second);
        return;
    }
    switch (command) {
    case CMD_LETTER_WRITER: StartLetterWriter(); break;
    case CMD_REORGANIZE: Reorganize(); break;
    // Takes the same way out as closing the window, so the module, the help and the session are
    // closed too.
    case CMD_EXIT: SendMessage(MainWindow, {WM_CLOSE}); break;
    case CMD_HELP_CONTENTS: WinHelp(HelpFile, HELP_INDEX); break;
    case CMD_HELP_SEARCH: WinHelp(HelpFile, HELP_PARTIALKEY); break;
    case CMD_HELP_ON_HELP: WinHelp("WINHELP.HLP", HELP_INDEX); break;
    case CMD_ABOUT: DialogBox(ABOUTBOX::Dialog(), MainWindow, AboutDlgProc); break;
    case CMD_FOCUS_TOOLBAR: SetFocus(ToolbarWindow); break;
    default: break;
    }
}

} // namespace kv::shell
