// Dates as the user reads and types them, and calendar arithmetic. A date is "CCYYMMDD" unless said
// otherwise.
#pragma once

#include "platform/engine/dates.h"

#include <optional>
#include <string>
#include <string_view>

namespace kv {

constexpr int DaysPerWeek = 7;
constexpr int MonthsPerYear = 12;

/// The order in which dates are shown and typed: "MM/DD/YY" or "DD.MM.YY".
extern std::string DatePicture;
/// The day the time planner works on; today at the start.
extern std::string WorkingDate;

/// Takes the value of WIN.INI's "iDate": 1 puts the day first, any other the month.
void SetDatePicture(int dateOrder);
/// Sets DatePicture and Use24HourClock from WIN.INI [intl], and answers whether either changed.
bool ReadInternationalSettings();
bool IsMonthFirst();

/// In the order of DatePicture; empty for a blank date.
std::string DisplayDate(std::string_view date);
/// Rearranges a date by pictures of the letters C, Y, M and D. Letters that the source cannot fill stay.
std::string ConvertByPicture(std::string_view source, std::string_view destinationPicture,
                             std::string_view sourcePicture);
/// Gives the first two parts of a typed date two digits each; nothing without both separators.
std::optional<std::string> NormalizeDateEntry(std::string_view text, char separator);
/// Reads a date typed in the order of DatePicture; a two-digit year lies in the current century.
/// Nothing without both separators. Whether there is such a day is for IsValidDate to say.
std::optional<std::string> ParseEnteredDate(std::string_view text);

/// "Sun" for 1 to "Sat" for 7; empty for any other number.
std::string ShortDayName(int weekday);

bool IsValidDate(std::string_view date);
/// 0 for a month outside 1 to 12.
int GetDaysInMonth(int month, int year);
std::string MakeDate(int year, int month, int day);
/// In English.
std::string MonthName(int month);

/// Each gives a blank date when it starts from, or arrives at, no valid one. The count may be negative.
std::string AddDays(std::string_view date, int days);
/// A day that the new month lacks becomes its last.
std::string AddMonths(std::string_view date, int months);
std::string AddYears(std::string_view date, int years);

} // namespace kv
