// Dates are texts "CCYYMMDD"; they are compared and counted as day numbers.
#pragma once

#include <string>
#include <string_view>

namespace kv {

/// The Julian day: 1 January 2000 is 2451545.
using DayNumber = int;

std::string A4TODAY();
/// 0 for a blank or empty date, -1 for an invalid one.
DayNumber A4LONG(std::string_view date);
/// Eight blanks for a day outside the years 0 to 9999.
std::string A4ASSIGN(DayNumber day);

/// 0 where the date has no such part.
int A4DAY(std::string_view date);
int A4MONTH(std::string_view date);
int A4YEAR(std::string_view date);
/// 1 Sunday to 7 Saturday; 0 for a date that is not valid.
int A4DOW(std::string_view date);

/// English names; empty where there is none.
std::string A4CDOW(std::string_view date);
std::string A4CMONTH(std::string_view date);

/// Fills in CC, YY, MM and DD. Three or more M give the month's name, cut or padded to their number.
std::string A4FORMAT(std::string_view date, std::string_view picture);

} // namespace kv
