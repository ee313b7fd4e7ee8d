// The rows of the day view's four lists, and the notes behind them.
#pragma once

#include "planner/model/slots.h"

#include <map>

namespace kv::planner {

struct DayEntry {
    RecordNumber record = 0; ///< 0 for a repeating appointment, which has no note.
    std::string time;
    std::string category;
    std::string text;
    std::string priority;
    /// What stands over its note, at the left and at the right.
    std::string heading;
    std::string headingEnd;
    /// The note as the file held it when it was last read to be shown: what a change typed in the pane
    /// changes.
    std::string shownNote;
    /// A note that could not be saved. It is shown, and tried again, in place of the stored one.
    std::optional<std::string> unsavedNote;
};

/// By the id of their list.
using DayEntries = std::map<int, std::vector<DayEntry>>;

/// Open for as long as the view is, so that its record numbers stay good.
struct DayTables {
    PlannerTables planner;
    TableView tasks{ToDoTable(ToDoList::Now)};
    TableView followUps{FollowUpTable};
    TableView calls{PhoneListTable};
};

DayEntries ListDayEntries(const DayTables& tables, const std::string& date);
/// True when the lists' tables hold nothing at all that the view lists on some day: no appointment that
/// day, no live task, no live follow-up item and no call that day, done or not.
bool HoldsNoDayRecords(const DayTables& tables, const DayEntries& entries, const std::string& date);
std::string LoadDayNote(const DayTables& tables, int list, const DayEntry& entry);

enum class NoteStore {
    Stored,
    /// Reported.
    Failed,
    /// Another user has changed the note since it was shown, and nothing was written over it.
    ChangedElsewhere,
};

/// A follow-up whose note is emptied loses its due date.
[[nodiscard]] NoteStore StoreDayNote(const DayTables& tables, int list, const DayEntry& entry,
                                     const std::string& note);

} // namespace kv::planner
