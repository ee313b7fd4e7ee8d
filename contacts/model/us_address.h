// Where dates are written month first, a card's last two address lines hold city, state, zip and country in
// fixed columns. Elsewhere they are free lines.
#pragma once

#include <string>
#include <string_view>

namespace kv::contacts {

constexpr int CityWidth = 15;
constexpr int StateWidth = 2;
constexpr int ZipWidth = 10;
constexpr int CountryWidth = 25;

/// Each part is without trailing blanks.
struct UsAddress {
    std::string city;
    std::string state;
    std::string zip;
    std::string country;
};

bool IsUsLayout();
/// Takes O_Addr3 and O_Addr4.
UsAddress SplitUsAddress(std::string_view cityLine, std::string_view countryLine);
/// Gives O_Addr3.
std::string JoinCityLine(std::string_view city, std::string_view state, std::string_view zip);

} // namespace kv::contacts
