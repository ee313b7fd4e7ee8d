/*
 * Adds calls to the phone list's table through the program's own model and reads chosen fields
 * back as rows, so that the tests of the list, the call dialog and the modem share one default
 * call.
 */
#pragma once

#include "contacts/model/calls.h"
#include "resources/phone_list.h"
#include "tests/support/desk/desk.h"

namespace kv::test {

class PhoneTest : public DeskTest {
protected:
    static constexpr const char* Today = "20270310";
    static constexpr const char* Tomorrow = "20270311";

    /// It is for today, unless it says otherwise.
    static void addCall(PhoneRecord call, bool done = false) {
        const TableView calls(PhoneListTable);
        call.date = call.date.empty() ? Today : call.date;
        // Empty counts as not given, so this helper cannot store a call without a number or a
        // date.
        call.number = call.number.empty() ? "555-0142" : call.number;
        const RecordNumber record = contacts::SaveCall(calls, 0, call);
        ASSERT_TRUE(record != 0 && (!done || contacts::MarkCallDone(calls, record)));
    }

    static std::vector<std::string> stored(const std::vector<int>& fields) {
        return TableRows(PhoneListTable, fields);
    }
};

} // namespace kv::test
