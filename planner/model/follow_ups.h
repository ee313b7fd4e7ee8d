// The items of the follow-up notepad: reading, saving and marking them.
//
// Each call that names a record uses a view of its own and goes to that record, wherever the table stands.
#pragma once

#include "shell/data/filters.h"
#include "shell/data/records.h"
#include "shell/data/tables.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kv::planner {

/// People, Projects, Parties and Others.
constexpr int FollowUpTabCount = 4;
constexpr int FollowUpTitleLength = 35;

/// The table's current record; its texts are without trailing blanks.
FollowUpItem LoadFollowUpItem(const TableHandle& items);
/// Nothing when the item is no longer there, which is reported.
std::optional<FollowUpItem> LoadFollowUp(RecordNumber record);
FollowUpItem NewFollowUpItem(int tab);
/// The record numbers of the items that pass the filter, by category and title.
std::vector<RecordNumber> ListFollowUps(const FollowUpFilter& filter);

bool HasDueDate(const FollowUpItem& item);
/// With a due date on or before that day.
bool IsDueBy(const FollowUpItem& item, std::string_view date);

/// Writes the item to its record, or as a new one for record 0, and answers the record; 0 after a failure.
/// An item without notes loses its due date.
[[nodiscard]] RecordNumber SaveFollowUpItem(FollowUpItem item, RecordNumber record);
/// The same for the notes and the due date alone.
[[nodiscard]] bool SaveFollowUpNote(RecordNumber record, std::string_view note, std::string_view dueDate);

/// Whether the table's current record is selected, or is the one item being printed.
bool IsFollowUpMarked(const TableHandle& items);
[[nodiscard]] bool SetFollowUpMark(RecordNumber record, bool marked);
/// In the whole table, since a run that was killed may have left marks anywhere.
bool ClearFollowUpMarks();
/// Makes an item the only one marked, so that the report prints it alone.
[[nodiscard]] bool SetFollowUpPrintMark(RecordNumber record);

} // namespace kv::planner
