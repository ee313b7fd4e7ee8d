// The time planner: the month calendar, the diary and their dialogs, and the list of holidays and events.
#pragma once

#include "resources/shared.h"

#include <array>

namespace kv {

/// In the order of the editor's lists.
constexpr std::array<std::string_view, 7> FrequencyNames = {"None",    "Daily",     "Weekly", "Bi-Weekly",
                                                            "Monthly", "Quarterly", "Yearly"};
constexpr std::array<std::string_view, 22> CategoryNames = {
    "",         "Meeting",  "Visit",    "Letter",   "Personal", "Follow-up", "To-Do",    "Seminar",
    "Lunch",    "Dinner",   "0:30 Hrs", "1:00 Hrs", "1:30 Hrs", "2:00 Hrs",  "2:30 Hrs", "3:00 Hrs",
    "3:30 Hrs", "4:00 Hrs", "4:30 Hrs", "5:00 Hrs", "5:30 Hrs", "6:00 Hrs"};
/// Of a category as it is stored, '0' plus its place in the list; empty for a damaged one.
std::string_view CategoryName(char category);

namespace MAPPOINT {
enum Control {
    Grid = 104,
    Search = 503,
    PreviousYear = 900,
    PreviousMonth,
    Holiday,
    Event,
    Diary,
    Week,
    NextMonth,
    NextYear,
};
constexpr std::string_view GridClass = "AppointCal#KV";
DialogTemplate Dialog();
} // namespace MAPPOINT

namespace DIARY {
enum Control {
    HolidayStrip = 100,
    HolidayText,
    EventStrip,
    EventText,
    Slots,
    DateBand,
    DateText,
    Insert = 500,
    Delete,
    Note = 506,
    Print,
    ToDo = 909,
    FollowUp,
    Reschedule,
    Calendar,
    PreviousDay = 915,
    NextDay,
    Banner = 9050,
};
constexpr std::string_view BannerClass = "DIARYBMP#KV";
constexpr std::string_view BannerPicture = "diary-banner";
constexpr Font StripFont = BoldDialogFont;
DialogTemplate Dialog();
} // namespace DIARY

namespace APPCH {
enum Control { Description = 110, Note, Frequency, Category, KeyChoice, RegularChoice };
DialogTemplate Dialog();
} // namespace APPCH

namespace RESDIARY {
enum Control { ToDate = 101, ToTime, TimeSpin, FromDate, FromTime, Description = 107 };
DialogTemplate Dialog();
} // namespace RESDIARY

/// The dialog shares its name with the table of hits.
namespace APPSRCH {
enum Control { Hits = 3010 };
DialogTemplate Dialog();
} // namespace APPSRCH

namespace SETEVNT {
enum Control { Holidays = 141, Events, Entries, Date, Description, Delete = 518, Insert };
DialogTemplate Dialog();
} // namespace SETEVNT

} // namespace kv
