// What the list reports and the day sheet share. Records are read before the job starts, because other
// windows go on using the tables while it runs.
#pragma once

#include "contacts/reports/print_page.h"
#include "shell/data/filters.h"
#include "shell/data/records.h"

#include <vector>

namespace kv::contacts {

constexpr Font PhoneNumberFont = CreatePrintFont(14, 5);

struct Call : PhoneRecord {
    bool done = false;
};

// Each gives nothing after a failure, which has been reported.

/// Of the list on show.
std::optional<std::vector<TaskItem>> ReadTasks(const ToDoFilter& filter);
/// All for an empty date.
std::optional<std::vector<Call>> ReadCalls(const std::string& date);
/// Only those with a due date.
std::optional<std::vector<FollowUpItem>> ReadFollowUps(const FollowUpFilter& filter, bool markedOnly);

/// The right end of a task's line.
void PrintStatusAndDueDate(const PrintPage& page, const Font& font, const TaskItem& task);
/// The second line of a call.
void PrintReasonAndNumber(PrintPage& page, const Font& font, int indent, const Call& call);

} // namespace kv::contacts
