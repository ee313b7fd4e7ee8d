/*
 * Decides record by record what a table view shows. Most routines pass a lambda with their
 * condition to KeepIf, which drops deleted records and asks the condition only when the view was
 * given an argument, so the lambdas use that pointer without testing it. The routines without an
 * argument go through KeepIfLive. The argument is read anew for each record and therefore has to
 * outlive the view's use of it.
 */
#include "shell/data/filters.h"

#include "shell/data/fields.h"
#include "shell/data/tables.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv {
namespace {

FilterAnswer KeepIfLive(const TableHandle& table) {
    return D4DELETED(table) ? FILTER_SKIP : FILTER_KEEP;
}

/// The condition is asked only about a live record, and only when there is an argument.
template <typename Condition>
FilterAnswer KeepIf(const TableHandle& table, const void* argument, const Condition& holds) {
    return !D4DELETED(table) && (argument == nullptr || holds()) ? FILTER_KEEP : FILTER_SKIP;
}

} // namespace

FilterAnswer TODOFILTERFUNC(const TableHandle& table, const ToDoFilter* filter) {
    return KeepIf(table, filter, [&] {
        // An unset condition is true by its first half. Dates are compared as texts with the year
        // first, so "20240131" comes before "20240201", and a blank date sorts below any digit and
        // passes dueBy. The status is compared without trailing blanks on either side, since the
        // field is padded.
        return (filter->priority == '\0' || F4CHAR(table[TODO::Priority]) == filter->priority) &&
               (filter->dueDate.empty() || F4STR(table[TODO::Ddate]) == filter->dueDate) &&
               (filter->dueBy.empty() || F4STR(table[TODO::Ddate]) <= filter->dueBy) &&
               (filter->status.empty() || FieldText(table[TODO::Sflg]) == TrimRight(filter->status));
    });
}

FilterAnswer FUFILTERFUNC(const TableHandle& table, const FollowUpFilter* filter) {
    return KeepIf(table, filter, [&] {
        // The category is stored as a digit character: 2 matches '2', while AllFollowUpCategories
        // skips the comparison.
        return (filter->category == AllFollowUpCategories ||
                F4CHAR(table[FOLLOWUP::Find]) == '0' + filter->category) &&
               (filter->searchText.empty() ||
                ContainsNoCase(M4STR(table[FOLLOWUP::Fnote]), filter->searchText));
    });
}

FilterAnswer APPOINTFILTERFUNC(const TableHandle& table, const AppointmentFilter* filter) {
    return KeepIf(table, filter, [&] {
        // A cut-off date decides alone: the search text is then ignored, and appointments without
        // a time are kept too.
        if (!filter->cutOffDate.empty())
            return F4STR(table[APPOINT::App_Date]) <= filter->cutOffDate;
        return !IsBlank(F4STR(table[APPOINT::App_Time])) &&
               ContainsNoCase(F4STR(table[APPOINT::App_Desc]), filter->searchText);
    });
}

FilterAnswer TELEFILTERFUNC(const TableHandle& table, const std::string* date) {
    // A null pointer and an empty date have the same effect, but only the null one skips the
    // condition.
    return KeepIf(table, date, [&] { return date->empty() || F4STR(table[PHONLIST::Tdate]) == *date; });
}

FilterAnswer EHFILEFILTERFUNC(const TableHandle& table, const char* kind) {
    return KeepIf(table, kind, [&] { return F4CHAR(table[AEHFILE::Eh_Ind]) == *kind; });
}

FilterAnswer CONVERTFILTERFUNC(const TableHandle& table, const std::string* type) {
    return KeepIf(table, type, [&] { return F4STR(table[CONVERT::Conv_Type]) == *type; });
}

FilterAnswer CARDFILTERFUNC(const TableHandle& table, const std::string* date) {
    return KeepIf(table, date, [&] {
        // One of the two dates is enough, and a blank one never matches.
        return RecursTodayOrTomorrow(F4STR(table[CARD::Br_Date]), *date) ||
               RecursTodayOrTomorrow(F4STR(table[CARD::An_Date]), *date);
    });
}

FilterAnswer CARDBRANFILTERFUNC(const TableHandle& table, const char* kind) {
    return KeepIf(table, kind, [&] { return *kind == '\0' || F4CHAR(table[CARDBRAN::Bran_Ind]) == *kind; });
}

FilterAnswer STATUSFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

FilterAnswer RCALLFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

FilterAnswer APREPFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

FilterAnswer APPDAYFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

FilterAnswer DAYGLNFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

FilterAnswer APPSEARCHFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

FilterAnswer DIALFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

FilterAnswer POPRUNFILTERFUNC(const TableHandle& table) {
    return KeepIfLive(table);
}

// Compares month and day only, so the year of the anniversary plays no part.
bool RecursTodayOrTomorrow(std::string_view anniversary, std::string_view today) {
    const int month = A4MONTH(anniversary);
    const int day = A4DAY(anniversary);
    // A blank date has month 0 and must not get as far as the comparisons.
    if (month == 0)
        return false;
    // On the last day of a month, day + 1 is a day that no date has: on 31 March this looks for 31
    // or 32 March, and the line below finds 1 April.
    if (month == A4MONTH(today))
        return day == A4DAY(today) || day == A4DAY(today) + 1;
    // Reached only when the months differ, so tomorrow can match only as the first of the next
    // month. On 31 December, AddDays gives 1 January and the month 1. On 28 February of a common
    // year, 1 March matches here, while 29 February has matched above.
    return day == 1 && month == A4MONTH(AddDays(today, 1));
}

} // namespace kv
