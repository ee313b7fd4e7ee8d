// Short ways to fill the diary and to read it back.
#pragma once

#include "planner/model/appointments.h"
#include "planner/model/day_schedule.h"
#include "shell/data/parameters.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::planner {

/// The test clock's day, a Wednesday, and its neighbours. The working day is 08:00 to 18:00 by half hours.
inline const std::string Yesterday = "20270309";
inline const std::string Today = "20270310";
inline const std::string Tomorrow = "20270311";

inline Slot At(const std::string& date, const std::string& time) {
    return ReadSlot(date, time).value();
}

inline void Enter(const std::string& date, const std::string& time, const AppointmentDetails& details) {
    Slot slot = At(date, time);
    ASSERT_TRUE(SaveAppointment(slot, details));
}

inline std::vector<std::string> Singles() {
    return test::TableRows(AppointTable, {APPOINT::App_Date, APPOINT::App_Time, APPOINT::App_Desc});
}

inline std::vector<std::string> Series() {
    return test::TableRows(RepeatTable,
                           {APREP::Rapp_Date, APREP::Rapp_Time, APREP::Rapp_Desc, APREP::Rapp_Flg});
}

inline std::vector<std::string> TodaysSchedule() {
    return test::TableRows(ReminderDayTable, {APPDAY::App_Time, APPDAY::App_Desc, APPDAY::App_Flg});
}

} // namespace kv::planner
