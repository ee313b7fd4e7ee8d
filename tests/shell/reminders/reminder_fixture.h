// The running program with a day's calls and appointments, and a clock that starts at 09:00.
#pragma once

#include "contacts/model/calls.h"
#include "resources/reminders.h"
#include "shell/data/fields.h"
#include "shell/tools/tools.h"
#include "tests/planner/model/diary_fixture.h"
#include "tests/support/desk/desk.h"

namespace kv::test {

using namespace std::chrono_literals;
using planner::Enter;
using planner::Today;
using planner::TodaysSchedule;
using planner::Tomorrow;
using testing::ElementsAre;

class ReminderTest : public DeskTest {
protected:
    static RecordNumber addCall(const std::string& person, const std::string& time,
                                const std::string& date = Today) {
        return contacts::SaveCall(
            TableView(PhoneListTable), 0,
            {.person = person, .reason = "Order", .number = "555-0100", .date = date, .time = time});
    }

    static std::vector<std::string> calls() {
        return TableRows(PhoneListTable, {PHONLIST::Tstr, PHONLIST::Ttime, PHONLIST::Tflg});
    }

    /// With the clock's first look at the tables.
    void startTicking() {
        start();
        advance(1s);
    }

    /// One tick, at that time of the day in March.
    void tickAt(int hour, int minute, int day = 10) {
        clock.set({2027, 3, day, hour, minute, 0});
        advance(1s);
    }

    /// The subject of the reminder on top; empty when there is none.
    std::string reminder() const { return top()[REMINDER::KeyGuard] ? text(REMINDER::Subject) : ""; }

    /// Answers reminder(), clears it and lets the next one come.
    std::string clear() {
        std::string shown = reminder();
        if (!shown.empty())
            click(top()[REMINDER::Clear] ? top()[REMINDER::Clear] : top()[REMINTELE::Clear]);
        advance(1s);
        return shown;
    }
};

} // namespace kv::test
