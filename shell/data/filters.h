// The accept routines of the tables' views. Each rejects a deleted record; with a null argument it keeps
// every other.
//
//     const ToDoFilter overdue{.dueBy = yesterday};
//     const TableView tasks(ToDoTable(ToDoList::Now), TODOFILTERFUNC, &overdue);
#pragma once

#include "platform/engine/engine.h"

#include <string>

namespace kv {

/// Every condition that is set must hold.
struct ToDoFilter {
    std::string dueDate;
    /// On or before this day; a task without a due date passes.
    std::string dueBy;
    std::string status;
    char priority = '\0';
};

constexpr int AllFollowUpCategories = 9;

struct FollowUpFilter {
    /// Looked for in the note, blind to case.
    std::string searchText;
    int category = AllFollowUpCategories; ///< Or a tab, 0 to 3.
};

struct AppointmentFilter {
    /// When set, keeps what is dated on or before it.
    std::string cutOffDate;
    /// Otherwise keeps the appointments with a time whose description holds this, blind to case.
    std::string searchText;
};

FilterAnswer TODOFILTERFUNC(const TableHandle& table, const ToDoFilter* filter);
FilterAnswer FUFILTERFUNC(const TableHandle& table, const FollowUpFilter* filter);
FilterAnswer APPOINTFILTERFUNC(const TableHandle& table, const AppointmentFilter* filter);
/// The calls of one day; all for an empty date.
FilterAnswer TELEFILTERFUNC(const TableHandle& table, const std::string* date);
/// Points to HolidayKind or EventKind.
FilterAnswer EHFILEFILTERFUNC(const TableHandle& table, const char* kind);
/// The type has its blanks, to CONVERT::TypeLength.
FilterAnswer CONVERTFILTERFUNC(const TableHandle& table, const std::string* type);
/// The cards with a birthday or an anniversary on that day or the next.
FilterAnswer CARDFILTERFUNC(const TableHandle& table, const std::string* date);
/// Points to 'B' for birthdays, 'A' for anniversaries or '\0' for both.
FilterAnswer CARDBRANFILTERFUNC(const TableHandle& table, const char* kind);

// These keep every live record.
FilterAnswer STATUSFILTERFUNC(const TableHandle& table);
FilterAnswer RCALLFILTERFUNC(const TableHandle& table);
FilterAnswer APREPFILTERFUNC(const TableHandle& table);
FilterAnswer APPDAYFILTERFUNC(const TableHandle& table);
FilterAnswer DAYGLNFILTERFUNC(const TableHandle& table);
FilterAnswer APPSEARCHFILTERFUNC(const TableHandle& table);
FilterAnswer DIALFILTERFUNC(const TableHandle& table);
FilterAnswer POPRUNFILTERFUNC(const TableHandle& table);

/// Whether a birthday or an anniversary comes round today or tomorrow. 29 February does on every 28th.
bool RecursTodayOrTomorrow(std::string_view anniversary, std::string_view today);

} // namespace kv
