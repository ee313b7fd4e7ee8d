/*
 * Lets the user browse directories for programs and edit a copy of the launcher list. Launcher
 * holds the state and the controls mirror it: rows of Places and PopUpList are indexes into places
 * and list, so each pair must change together. Another directory or file type rebuilds the
 * browsing side through RefreshLauncherFiles, while inserting and removing only mark the list as
 * changed. It is written on the way out, by ExitLauncher or, if the dialog ended without it, by
 * OpenProgramLauncher.
 */
#include "accessories/launcher/program_launcher.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "resources/launcher.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

#include <algorithm>

namespace kv::accessories {
namespace {

using namespace IDD_FILEOPEN;

struct Launcher {
    LauncherList list;
    bool changed = false;
    /// The launcher's own: the current directory stays the data directory for the reminders' sake.
    std::string directory = GetCurrentDirectory();
    std::string pattern = "*.exe";
    std::vector<Place> places;
};

// ---- Browsing

/// A path that is too long for its field loses its beginning.
void ShowPath(Window field, std::string path) {
    constexpr std::string_view Dots = "...";
    // Each pass puts the dots in place of the first four characters, so the text gets one shorter:
    // C:\DATA becomes ...ATA, then ...TA. The size test ends the loop in a field too narrow even
    // for the dots.
    while (path.size() > Dots.size() && TextWidth(BoldDialogFont, path) > GetClientRect(field).width)
        path.replace(0, Dots.size() + 1, Dots);
    SetWindowText(field, path);
}

void RefreshLauncherFiles(Launcher& launcher, Window dialog) {
    const WaitCursor hourglass;
    launcher.places = ListPlaces(launcher.directory);
    ListClear(dialog[Places]);
    for (const Place& place : launcher.places)
        ListAdd(dialog[Places], place.label);
    ListClear(dialog[Files]);
    for (const std::string& name : FindPrograms(JoinPath(launcher.directory, launcher.pattern)))
        ListAdd(dialog[Files], name);

    ShowPath(dialog[Directory], launcher.directory);
    SetWindowText(dialog[FileName], launcher.pattern);
    SetWindowText(dialog[Description], "");
    // The lists were just refilled, so no file is chosen to insert, and Delete waits for a visit
    // to PopUpList.
    EnableControls(dialog, {Insert, Delete}, false);
}

std::string SelectedPath(const Launcher& launcher, Window dialog) {
    return launcher.directory + "\\" + ListSelectedText(dialog[Files]);
}

void TakeLauncherSelection(Window dialog) {
    const std::string name = ListSelectedText(dialog[Files]);
    SetWindowText(dialog[FileName], name);
    // Choosing calc.exe proposes the description CALC, which the user may change before inserting.
    SetWindowText(dialog[Description], UpperCase(StripExtension(name)));
    EnableWindow(dialog[Insert], true);
    EnableWindow(dialog[Delete], false);
}

/// A double click, or Enter.
void OpenRow(Launcher& launcher, Window dialog, int list) {
    const int row = ListSelection(dialog[list]);
    if (row != NoRow && list == Places) {
        // The path is taken before the refresh, which replaces places.
        launcher.directory = launcher.places[row].path;
        RefreshLauncherFiles(launcher, dialog);
    } else if (row != NoRow && list == Files) {
        TakeLauncherSelection(dialog);
        if (!FileExists(SelectedPath(launcher, dialog)))
            ShowMessageBox(dialog, "Can't open", "File Open");
        FocusAndSelect(dialog[Description]);
    }
}

void FollowList(Launcher& launcher, Window dialog, int list, Notification notification) {
    // Any other notification from PopUpList offers Delete. Losing the focus changes nothing, so
    // Delete stays enabled while the user moves to press it.
    if (list == PopUpList && notification != LBN_KILLFOCUS) {
        EnableWindow(dialog[Delete], !launcher.list.empty());
    } else if (notification == LBN_DBLCLK) {
        OpenRow(launcher, dialog, list);
    } else if (notification == LBN_SELCHANGE && list == Files) {
        TakeLauncherSelection(dialog);
    } else if (notification == LBN_SELCHANGE) {
        // A place is not a file, so the name field goes back to the pattern.
        SetWindowText(dialog[FileName], launcher.pattern);
        EnableWindow(dialog[Delete], false);
    }
}

// ---- Keeping the list

void InsertLauncherEntry(Launcher& launcher, Window dialog) {
    // A full list or too long a path returns early and leaves the selection and description as
    // they were. An ignored path gets the same reset as an added one, without marking a change.
    switch (
        AddLauncherPath(launcher.list, SelectedPath(launcher, dialog), GetWindowText(dialog[Description]))) {
    case AddResult::ListFull: ShowCaution(dialog, "PopRun List Full"); return;
    case AddResult::PathTooLong: ShowCaution(dialog, "The path of this program is too long"); return;
    case AddResult::Added:
        launcher.changed = true;
        // The new entry is the last in the list, and its row must come last too.
        ListAdd(dialog[PopUpList], launcher.list.back().description);
        break;
    case AddResult::Ignored: break;
    }
    SetFocus(dialog[Files]);
    EnableWindow(dialog[Insert], false);
    SetWindowText(dialog[Description], "");
}

void RemoveLauncherEntry(Launcher& launcher, Window dialog) {
    const int row = ListSelection(dialog[PopUpList]);
    if (row == NoRow)
        return;
    // The entry and its row go together, or the indexes would no longer match.
    launcher.list.erase(launcher.list.begin() + row);
    launcher.changed = true;
    ListRemove(dialog[PopUpList], row);
    // Removing row 3 selects row 2; removing row 0 selects the new row 0.
    ListSelect(dialog[PopUpList], std::max(row - 1, 0));
    SetWindowText(dialog[Description], "");
    // Focus moves before Delete is disabled, and goes to the files when there is nothing left to
    // remove.
    SetFocus(dialog[launcher.list.empty() ? Files : PopUpList]);
    if (launcher.list.empty()) {
        EnableWindow(dialog[Delete], false);
        ListSelect(dialog[Files], 0);
    }
}

// Answers true when there was nothing to save, so only a failed write counts as failure.
bool SaveChanges(const Launcher& launcher) {
    return !launcher.changed || SaveLauncherList(launcher.list);
}

/// There is no Cancel, so a list that cannot be saved must not hold the user for ever.
void ExitLauncher(const Launcher& launcher, Window dialog) {
    // The result 1 tells OpenProgramLauncher that saving has been dealt with, even if the user
    // gave the changes up.
    if (SaveChanges(launcher) ||
        ShowMessageBox(dialog, "The list could not be saved. Exit without your changes?", "Error",
                       BoxButtons::OkCancel))
        EndDialog(dialog, 1);
}

// ---- The dialog

void FillLauncherFileTypes(Window dialog) {
    for (const std::string_view type : FileTypes)
        ListAdd(dialog[FileType], type);
    ListSelect(dialog[FileType], 0);
}

void FillPopUpList(const Launcher& launcher, Window dialog) {
    for (const LauncherEntry& entry : launcher.list)
        ListAdd(dialog[PopUpList], entry.description);
}

bool InitLauncher(Launcher& launcher, Window dialog) {
    PlaceDialogInWorkArea(dialog);
    FillLauncherFileTypes(dialog);
    RefreshLauncherFiles(launcher, dialog);
    FillPopUpList(launcher, dialog);
    return true;
}

bool RunLauncherCommand(Launcher& launcher, Window dialog, const Message& message) {
    switch (message.command()) {
    case Files:
    case Places:
    case PopUpList: FollowList(launcher, dialog, message.command(), message.notification()); return true;
    case FileType:
        launcher.pattern = ListSelectedText(dialog[FileType]);
        RefreshLauncherFiles(launcher, dialog);
        return true;
    case Insert: InsertLauncherEntry(launcher, dialog); return true;
    case Delete: RemoveLauncherEntry(launcher, dialog); return true;
    case Exit: ExitLauncher(launcher, dialog); return true;
    default: return false;
    }
}

bool PressListKey(Launcher& launcher, Window dialog, const Message& message) {
    if (message.key.code == VK_RETURN)
        OpenRow(launcher, dialog, message.command());
    return message.key.code == VK_RETURN;
}

bool ProgramLauncherDlgProc(Launcher& launcher, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitLauncher(launcher, dialog);
    case WM_COMMAND: return RunLauncherCommand(launcher, dialog, message);
    case WM_VKEYTOITEM: return PressListKey(launcher, dialog, message);
    case WM_CLOSE: ExitLauncher(launcher, dialog); return true;
    default: return false;
    }
}

} // namespace

void OpenProgramLauncher(Window owner, const LauncherList& stored) {
    // The caller's list is copied and stays as it was. The procedure gets launcher by reference,
    // because its changes must be visible here when the dialog returns 0.
    Launcher launcher{stored};
    // The end of the session closes the dialog without Exit.
    if (DialogBox(Dialog(), owner, std::bind_front(ProgramLauncherDlgProc, std::ref(launcher))) == 0)
        SaveChanges(launcher);
}

} // namespace kv::accessories
