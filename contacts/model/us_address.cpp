/*
 * Converts between separate address parts and fixed-column lines, with one set of column offsets
 * serving both directions.
 */
#include "contacts/model/us_address.h"

#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv::contacts {
namespace {

// The city fills columns 0 to 14, the state starts at 17 and the zip at 21, so the line needs 31
// columns.
constexpr int ColumnGap = 2;
constexpr int StateColumn = CityWidth + ColumnGap;
constexpr int ZipColumn = StateColumn + StateWidth + ColumnGap;

std::string Column(std::string_view line, std::size_t start, std::size_t width) {
    // A line that ends before the column gives an empty part; substr would throw for a start
    // beyond the end.
    return start < line.size() ? TrimRight(line.substr(start, width)) : "";
}

} // namespace

bool IsUsLayout() {
    return IsMonthFirst();
}

UsAddress SplitUsAddress(std::string_view cityLine, std::string_view countryLine) {
    return {Column(cityLine, 0, CityWidth), Column(cityLine, StateColumn, StateWidth),
            Column(cityLine, ZipColumn, ZipWidth), Column(countryLine, 0, CountryWidth)};
}

std::string JoinCityLine(std::string_view city, std::string_view state, std::string_view zip) {
    return PadRight(city, ' ', StateColumn) + PadRight(state, ' ', ZipColumn - StateColumn) +
           PadRight(zip, ' ', ZipWidth);
}

} // namespace kv::contacts
