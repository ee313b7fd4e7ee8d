/*
 * Reads the table of cities into an alphabetical list, keeps a city for a clock as a position in
 * that list, and moves the whole table to a new home. Listing and rebasing both go through
 * SortedRows, so a position means the same city in either. ChangeHomeCity rewrites the offsets
 * first and saves the home clock's position only if that worked.
 */
#include "accessories/model/cities.h"

#include "platform/system/charset.h"
#include "shell/data/parameters.h"
#include "shell/data/tables.h"
#include "shell/support/times.h"

#include <algorithm>

namespace kv::accessories {
namespace {

constexpr char Marked = '*';

struct CityRow {
    RecordNumber record = 0;
    City city;
};

// The cast is unchecked: it needs a clock from 0 to HomeClock, and parameters that follow
// ClockCity1 in clock order.
KVPARAM::Field ParameterOf(int clock) {
    return static_cast<KVPARAM::Field>(KVPARAM::ClockCity1 + clock);
}

/// The hours carry the sign; below one hour Diff_Pn does.
int ReadOffset(const TableHandle& table) {
    // Hours -3 and minutes 30 give -180 - 30 = -210; hours 0, minutes 30 and Diff_Pn -1 give -30.
    const int hours = F4INT(table[WRLDTIME::Hh]);
    const int sign = hours > 0 ? 1 : hours < 0 ? -1 : F4INT(table[WRLDTIME::Diff_Pn]);
    return hours * MinutesPerHour + sign * F4INT(table[WRLDTIME::Mm]);
}

std::vector<CityRow> SortedRows(const TableView& view) {
    std::vector<CityRow> rows;
    for (const RecordNumber record : view) {
        const TimeZone zone = {ReadOffset(view), F4CHAR(view[WRLDTIME::Period]) == Marked};
        rows.push_back({record, {FieldText(view[WRLDTIME::City]), zone}});
    }
    // Names that differ only in case keep their table order, so that positions come out the same
    // on each reading.
    std::stable_sort(rows.begin(), rows.end(), [](const CityRow& left, const CityRow& right) {
        return UpperCase(left.city.name) < UpperCase(right.city.name);
    });
    return rows;
}

// With the new home at 60, a city at 30 gets -30: the division yields 0 hours, so the sign goes
// into Diff_Pn. A city at -150 gets -210, stored as -3 and 30 with Diff_Pn 1, as the hours hold
// the sign.
bool AppendRebased(const TableHandle& target, const TableHandle& source, const CityRow& home,
                   char homePeriod) {
    const int offset = ReadOffset(source) - home.city.zone.offset;
    const bool isHome = D4RECNO(source) == home.record;
    return WriteFields(target, WriteMode::Append,
                       {{WRLDTIME::City, F4STR(source[WRLDTIME::City])},
                        {WRLDTIME::Country, F4STR(source[WRLDTIME::Country])},
                        {WRLDTIME::Hh, offset / MinutesPerHour},
                        {WRLDTIME::Mm, std::abs(offset % MinutesPerHour)},
                        {WRLDTIME::Diff_Pn, offset < 0 && offset > -MinutesPerHour ? -1 : 1},
                        {WRLDTIME::Period, isHome ? homePeriod : F4CHAR(source[WRLDTIME::Period])},
                        {WRLDTIME::Lcl_Ind, isHome ? Marked : ' '}});
}

bool RebaseCities(int position, bool homeKeepsSummerTime) {
    const TableView view(WorldTimeTable);
    const auto fill = [&](const TableHandle& work) {
        // Collected before the walk below, because SortedRows moves the same view and the home's
        // old offset is needed for every row.
        const std::vector<CityRow> rows = SortedRows(view);
        if (position < 0 || position >= std::ssize(rows))
            return false;
        for (X4TOP(view); !D4EOF(view); X4SKIP(view)) {
            if (!AppendRebased(work, view, rows[position], homeKeepsSummerTime ? Marked : ' '))
                return false;
        }
        return true;
    };
    return D4REPLACE(view, fill) == R4SUCCESS;
}

} // namespace

std::vector<City> ListCities() {
    std::vector<City> cities;
    for (const CityRow& row : SortedRows(TableView(WorldTimeTable)))
        cities.push_back(row.city);
    return cities;
}

int LoadClockCity(int clock) {
    return ReadParameterInt(ParameterOf(clock));
}

bool SaveClockCity(int position, int clock) {
    return WriteParameters({{ParameterOf(clock), position}});
}

bool ChangeHomeCity(int position, bool homeKeepsSummerTime) {
    // The clocks go by differences between offsets, so they stay right when only the first step is done.
    return RebaseCities(position, homeKeepsSummerTime) && SaveClockCity(position, HomeClock);
}

} // namespace kv::accessories
