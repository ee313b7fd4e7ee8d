/*
 * Runs the dialog that shows one day in four lists with a shared notes pane. WorkingDate chooses
 * the day; FillDayGlanceLists reads it into DayGlance::entries and then moves the focus, and the
 * focus messages decide through notesList and rows whose note the pane shows. Text typed in the
 * pane is written when the pane loses the focus, when the day is stepped or when the dialog
 * closes. Every path that refills the lists must first save the pane or clear noteOpen, or old
 * text could reach a new entry.
 */
#include "planner/glance/day_glance.h"

#include "planner/diary/diary_page.h"
#include "planner/glance/day_entries.h"
#include "planner/glance/glance_view.h"
#include "platform/system/charset.h"
#include "shell/controls/boxes.h"
#include "shell/controls/list_watch.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/directory.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "shell/support/times.h"
#include "shell/tools/tools.h"

#include <utility>

namespace kv::planner {
namespace {

using namespace DAY_GLANCE;

// The order matters: the first of these lists that has rows gets the focus after filling.
const std::vector<int> Lists = {Appointments, Tasks, FollowUps, Calls};

// What the dialog keeps between messages. A row's number in a list is also its index in that
// list's entries, so the two are always filled together.
struct DayGlance {
    DayTables tables;
    DayEntries entries;
    RememberedRows rows;
    /// The notes pane belongs to the remembered row of the list that had the focus last.
    int notesList = 0;
    /// The pane has the focus, and its text is written when it leaves changed.
    bool noteOpen = false;
    // Empty until InitDayGlance, because it needs the dialog's window.
    std::optional<ListWatch> watch;
    /// As the pane showed it when it got the focus.
    std::string textOnEntry;

    // The entry whose note the pane belongs to, or null if its list has no such row. A list
    // without a remembered row counts as being on row 0, the value the map gives a new key. The
    // pointer leads into entries and is good only until they are filled again.
    DayEntry* current() {
        return rows[notesList] < std::ssize(entries[notesList]) ? &entries[notesList][rows[notesList]]
                                                                : nullptr;
    }
};

void LayOutDayGlance(Window dialog) {
    const Rect room = LayOutGlanceBand(dialog, Band, Title);
    const Rect title = GetWindowRect(dialog[Title]);
    // For a title 50 high a line is 20 high and the middle one starts 15 down. The event line
    // moves up 10 and the holiday line down 10, so these two meet without overlapping, and
    // OnlyLine lies centred across both.
    const int lineHeight = title.height * 2 / 5;
    const Rect middleLine =
        Rect::fromEdges(title.x + title.width * 2 / 3, title.y, title.right(), title.bottom())
            .shrunk(0, (title.height - lineHeight) / 2);
    MoveWindow(dialog[EventLine], middleLine.moved(0, -lineHeight / 2));
    MoveWindow(dialog[OnlyLine], middleLine);
    MoveWindow(dialog[HolidayLine], middleLine.moved(0, lineHeight / 2));

    const Rect upper{room.x, room.y, room.width, (room.height - GlanceGap) / 2};
    // The lower half is set from the bottom of the room, so an odd pixel goes into the gap: in a
    // room 401 high both halves are 195 high and the gap is 11 instead of 10.
    const Rect lower = upper.moved(0, room.height - upper.height);
    PlaceUnderHeader(dialog[AppointmentsHeading], dialog[Appointments], GlanceColumn(upper, 0, 2),
                     HeadingHeight);
    PlaceUnderHeader(dialog[TasksHeading], dialog[Tasks], GlanceColumn(upper, 1, 2), HeadingHeight);
    PlaceUnderHeader(dialog[FollowUpsHeading], dialog[FollowUps], GlanceColumn(lower, 0, 3), HeadingHeight);
    PlaceUnderHeader(dialog[CallsHeading], dialog[Calls], GlanceColumn(lower, 1, 3), HeadingHeight);
    PlaceUnderHeader(dialog[NotesHeading], dialog[Notes], GlanceColumn(lower, 2, 3), HeadingHeight);
}

void ShowDayGlanceTitle(Window dialog) {
    const std::string month = UpperCase(A4CMONTH(WorkingDate));
    const std::string day = std::to_string(A4DAY(WorkingDate));
    SetWindowText(dialog[Title], (IsMonthFirst() ? month + "  " + day : day + "  " + month) + "  " +
                                     WorkingDate.substr(0, 4));

    ShowDayEventLines(WorkingDate, dialog[EventLine], dialog[HolidayLine], BoldDialogFont, false);
    // The texts just set are read back to choose the layout. With two of them each has its own
    // line; with one or none, joining them yields the single text or nothing, and OnlyLine shows
    // that.
    const std::string event = GetWindowText(dialog[EventLine]);
    const std::string holiday = GetWindowText(dialog[HolidayLine]);
    const bool both = !event.empty() && !holiday.empty();
    SetWindowText(dialog[OnlyLine], both ? "" : event + holiday);
    ShowWindow(dialog[EventLine], both);
    ShowWindow(dialog[HolidayLine], both);
}

/// The two texts at the heading's two ends.
void SetNotesHeading(Window heading, const std::string& left, const std::string& right) {
    constexpr int Padding = 8 + ScrollBarWidth / 2;
    const int width = GetClientRect(heading).width - Padding;
    const std::string start = CutToWidth(SystemFont, " " + left, width);
    std::string blanks;
    // Blanks push the right text to the edge. With a start of 60, a right text of 70, blanks of 4
    // and a width of 200, the loop stops after 18 blanks at 202. If the two already fill the
    // width, no blank is added.
    while (!right.empty() && TextWidth(SystemFont, start + blanks + right) < width)
        blanks += ' ';
    SetWindowText(heading, start + blanks + right);
}

/// A repeating appointment has no note, and disables the pane. Without an entry the pane keeps its state.
void ShowDayGlanceNote(DayGlance& view, Window dialog) {
    DayEntry* current = view.current();
    const DayEntry entry = current != nullptr ? *current : DayEntry{.heading = "Notes"};
    // The substitute for a missing entry has record 0 too, so hasNote also means that current is
    // not null where shownNote is set below.
    const bool hasNote = entry.record != 0;
    std::string note = entry.unsavedNote.value_or("");
    if (hasNote && !entry.unsavedNote)
        note = current->shownNote = LoadDayNote(view.tables, view.notesList, entry);
    SetNotesHeading(dialog[NotesHeading], entry.heading, entry.headingEnd);
    if (current != nullptr)
        EnableWindow(dialog[Notes], hasNote);
    if (TrimRight(GetWindowText(dialog[Notes])) != note) // Else the caret stays where a reminder found it.
        SetWindowText(dialog[Notes], note);
}

/// A note left as it was shown is not written, so that it undoes no change of another user.
void SaveDayGlanceNote(DayGlance& view, Window dialog) {
    // Cleared at once, so that a second call finds nothing to do, be it from a focus change during
    // the save or from closing afterwards.
    const bool noteOpen = std::exchange(view.noteOpen, false);
    const std::string note = GetWindowText(dialog[Notes]);
    DayEntry* entry = view.current();
    // An unsaved note goes through even if it was not touched this time: the pane showed it on
    // entry, so the comparison alone would never try it again.
    if (!noteOpen || entry == nullptr || entry->record == 0 ||
        (note == view.textOnEntry && !entry->unsavedNote))
        return;
    // Noted beforehand, since the box about a failure moves the focus, and with it the pane's text.
    entry->unsavedNote = note;
    // Only a failure keeps unsavedNote. After ChangedElsewhere the typed text is given up and the
    // other user's note stands.
    const NoteStore result = StoreDayNote(view.tables, view.notesList, *entry, note);
    if (result != NoteStore::Failed)
        entry->unsavedNote.reset();
    // Its entry shows the note as the file holds it whenever it is chosen.
    if (result == NoteStore::ChangedElsewhere)
        ShowChangedElsewhere(dialog);
}

void FillDayGlanceLists(DayGlance& view, Window dialog) {
    const WaitCursor hourglass;
    ShowDayGlanceTitle(dialog);
    for (const int list : Lists)
        ListClear(dialog[list]);
    // Assigned as a whole, which also drops the unsaved notes of the old rows.
    view.entries = ListDayEntries(view.tables, WorkingDate);
    for (const int list : Lists) {
        for (const DayEntry& entry : view.entries[list])
            ListAdd(dialog[list], entry.text);
    }
    // Decided before the focus moves, since ShowDayGlanceNote leaves the pane's state alone when
    // there is no entry.
    EnableWindow(dialog[Notes], !HoldsNoDayRecords(view.tables, view.entries, WorkingDate));
    // Forgets the old list. The focus messages that the next call causes put in the id of the list
    // that gets the focus.
    view.notesList = 0;
    FocusFirstGlanceList(dialog, Lists, view.rows);
    // Needed for a day without rows, where no list takes the focus and the heading has to fall
    // back to "Notes".
    ShowDayGlanceNote(view, dialog);
}

/// Another program has taken away an entry. What the pane holds belongs to no entry any more.
void ReadDayAgain(DayGlance& view, Window dialog) {
    // Must come before the refill, which takes the focus out of the pane: the save that follows
    // from that then returns early instead of writing the text to whatever entry is current.
    view.noteOpen = false;
    FillDayGlanceLists(view, dialog);
}

bool InitDayGlance(DayGlance& view, Window dialog) {
    WorkingDate = A4TODAY();
    // The callback holds a reference to view, which therefore has to stay where it is for as long
    // as the watch exists.
    view.watch.emplace(dialog,
                       WatchTables({AppointTable.name, ToDoTable(ToDoList::Now).name, FollowUpTable.name,
                                    PhoneListTable.name}),
                       [&view, dialog] { ReadDayAgain(view, dialog); });
    LayOutDayGlance(dialog);
    FillDayGlanceLists(view, dialog);
    return true;
}

/// Before they are filled again; those that stay empty are disabled when the focus is chosen.
void EnableDayGlanceLists(Window dialog) {
    for (const int list : Lists)
        EnableWindow(dialog[list], true);
}

bool StepDayGlance(DayGlance& view, Window dialog, int days) {
    // Comes first, while notesList and entries still describe the day being left.
    SaveDayGlanceNote(view, dialog);
    // At the end of the valid dates the day stays the same, but its lists are still read again.
    if (const std::string date = AddDays(WorkingDate, days); IsValidDate(date))
        WorkingDate = date;
    EnableDayGlanceLists(dialog);
    FillDayGlanceLists(view, dialog);
    return true;
}

bool DrawDayGlanceRow(DayGlance& view, const DrawItem& item) {
    constexpr int Margin = 2;
    const DayEntry& entry = view.entries[item.listId][item.row];
    const auto column = [&](std::string_view sample) { return item.canvas.textWidth(sample); };
    const int categoryLeft = column("00:00W") + 1;
    int textLeft = Margin;
    // If "00:00W" is 40 wide and "XFollow-up" 60, the category starts at 41 and the text at 102.
    // Without a category the text moves up to 40.
    if (item.listId == Appointments)
        textLeft = column("00:00W") + (entry.category.empty() ? 0 : column("XFollow-up") + 2);
    else if (item.listId == Calls) // A call's time "HH:MMx" is as wide as "0000W", and stands at the margin.
        textLeft = Margin + column("0000W");
    const int priorityLeft = item.rect.width - column("MEDIUM") - 4;
    const int textWidth =
        item.listId == Tasks ? item.rect.width - column("MEDIUM") - 2 : item.rect.width - textLeft;
    DrawGlanceRowGround(item);
    // The same calls serve all four lists, because an entry leaves empty what its list does not
    // have: a task has no time, a call no priority.
    DrawRowText(item, Margin, item.rect.width - Margin, DisplayTime(entry.time), colour::Black);
    DrawRowText(item, categoryLeft, textLeft - categoryLeft, entry.category, colour::Black);
    DrawRowText(item, textLeft, textWidth, entry.text, colour::Black);
    DrawRowText(item, priorityLeft, item.rect.width - priorityLeft, entry.priority, colour::Black);
    return true;
}

void HandleNotesFocus(DayGlance& view, Window dialog, Notification notification) {
    if (notification == EN_SETFOCUS) {
        // The list dropped its selection when it lost the focus. Selecting the row again shows
        // which entry the note belongs to.
        ListSelect(dialog[view.notesList], view.rows[view.notesList]);
        ShowDayGlanceNote(view, dialog);
        view.noteOpen = true;
        // Read back from the pane rather than taken from the entry, so that leaving compares two
        // texts that came the same way. It has to follow ShowDayGlanceNote, which may replace the
        // text.
        view.textOnEntry = GetWindowText(dialog[Notes]);
    } else if (notification == EN_KILLFOCUS) {
        ListSelect(dialog[view.notesList], NoRow);
        SaveDayGlanceNote(view, dialog);
    }
}

void HandleListFocus(DayGlance& view, Window dialog, int list, Notification notification) {
    // Runs first, since ShowDayGlanceNote finds the entry through the row remembered here.
    TrackGlanceSelection(dialog[list], notification, view.rows);
    if (notification == LBN_SETFOCUS || notification == LBN_SELCHANGE) {
        view.notesList = list;
        ShowDayGlanceNote(view, dialog);
    } else if (notification == LBN_KILLFOCUS) {
        // The pane shows the note again when it gets the focus.
        view.notesList = list;
        // Emptying the pane writes nothing to the file, because noteOpen is set only while the
        // pane itself has the focus.
        SetWindowText(dialog[Notes], "");
    }
}

bool RunDayGlanceCommand(DayGlance& view, Window dialog, const Message& message) {
    switch (message.command()) {
    case Appointments:
    case Tasks:
    case FollowUps:
    case Calls: HandleListFocus(view, dialog, message.command(), message.notification()); return true;
    case Notes: HandleNotesFocus(view, dialog, message.notification()); return true;
    case CMD_CLOSE_MODULE:
        // Closing need not take the focus out of the pane first, so a note still being edited is
        // saved here.
        SaveDayGlanceNote(view, dialog);
        view.watch->catchUp();
        RemoveTableFiles(GlanceDayTable);
        return true;
    default: return false;
    }
}

bool DayGlanceDlgProc(DayGlance& view, Window dialog, const Message& message) {
    if (view.watch && view.watch->handle(message))
        return true;
    // Stands before the switch because the step buttons also arrive as WM_COMMAND, and
    // RunDayGlanceCommand would turn them down.
    if (const int step = GlanceStepOf(message))
        return StepDayGlance(view, dialog, step);
    switch (message.id) {
    case WM_INITDIALOG: return InitDayGlance(view, dialog);
    case WM_COMMAND: return RunDayGlanceCommand(view, dialog, message);
    case WM_DRAWITEM: return DrawDayGlanceRow(view, message.drawItem());
    default: return false;
    }
}

} // namespace

void OpenDayGlance() {
    CreateToolDialog(CMD_DAY_VIEW, Dialog(), WithState(DayGlanceDlgProc));
}

} // namespace kv::planner
