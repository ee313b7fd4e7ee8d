/*
 * Checks the conversion factors that come with an installation against factors worked out from the
 * definitions of the units. Every unit has its size in SI units, so the expected factor of a row
 * is the size of its first unit divided by that of its second. A new unit therefore needs one
 * entry in the table, whatever it is converted to.
 */
#include "accessories/model/conversions.h"

#include "tests/support/installation.h"

#include <gtest/gtest.h>

namespace kv::accessories {
namespace {

constexpr double Inch = 0.0254;
constexpr double Foot = 12 * Inch;
constexpr double Yard = 3 * Foot;
constexpr double Mile = 1760 * Yard;
constexpr double Pound = 0.45359237;
// A pound has 7000 grains, and the troy ounce is built on the same grain: 480 of them are about
// 0.0311035 kg.
constexpr double Grain = Pound / 7000;
constexpr double CubicInch = Inch * Inch * Inch;
constexpr double UsGallon = 231 * CubicInch;
constexpr double UkGallon = 0.00454609;
constexpr double Gravity = 9.80665;
// Gravity turns the pound of mass into a force, giving about 1.35582 joules; 550 of these a second
// make a horsepower of about 745.7 watts.
constexpr double FootPound = Foot * Pound * Gravity;
constexpr double Hour = 3600;

/// Each unit by its definition, in SI units.
// clang-format off
const std::map<std::string, double> Sizes = {
    {"Carat", 0.0002}, {"Gram", 0.001}, {"Kilogram", 1}, {"Tonne", 1000}, {"Grain", Grain},
    {"Troy ounce", 480 * Grain}, {"Ounce", Pound / 16}, {"Pound", Pound}, {"Stone", 14 * Pound},
    {"US ton", 2000 * Pound}, {"UK ton", 2240 * Pound},

    {"Millilitre", 1e-6}, {"Litre", 0.001}, {"Cubic m", 1}, {"Cubic inch", CubicInch},
    {"Cubic foot", Foot * Foot * Foot}, {"Cubic yard", Yard * Yard * Yard}, {"UK fl oz", UkGallon / 160},
    {"UK pint", UkGallon / 8}, {"UK gallon", UkGallon}, {"US fl oz", UsGallon / 128}, {"US cup", UsGallon / 16},
    {"US pint", UsGallon / 8}, {"US quart", UsGallon / 4}, {"US gallon", UsGallon},
    {"Oil barrel", 42 * UsGallon},

    {"Millimetre", 0.001}, {"Centimetre", 0.01}, {"Metre", 1}, {"Kilometre", 1000}, {"Inch", Inch},
    {"Foot", Foot}, {"Yard", Yard}, {"Fathom", 2 * Yard}, {"Mile", Mile}, {"Naut. mile", 1852},

    {"Watt", 1}, {"Kilowatt", 1000}, {"Ft-lbf/s", FootPound}, {"Horsepower", 550 * FootPound},
    {"Metric hp", 75 * Gravity}, {"BTU/hour", 1055.05585262 / Hour}, {"Kcal/hour", 4186.8 / Hour},

    {"Metres/sec", 1}, {"Km/hour", 1000 / Hour}, {"Feet/sec", Foot}, {"Miles/hour", Mile / Hour},
    {"Knot", 1852 / Hour},

    {"Sq cm", 1e-4}, {"Sq metre", 1}, {"Hectare", 1e4}, {"Sq km", 1e6}, {"Sq inch", Inch * Inch},
    {"Sq foot", Foot * Foot}, {"Sq yard", Yard * Yard}, {"Acre", 4840 * Yard * Yard}, {"Sq mile", Mile * Mile},
};
// clang-format on

TEST(ShippedFactors, AreTheDefinedValuesToTheLastDecimal) {
    const test::Installation installation;
    for (const char* type : {"WEIGHT", "VOLUME", "LENGTH", "POWER", "SPEED", "AREA"}) {
        const std::vector<Conversion> rows = ListConversions(type);
        // Without this check a type with no rows would pass, as the loop below would compare
        // nothing.
        EXPECT_FALSE(rows.empty()) << type;
        for (const Conversion& row : rows) {
            // The tolerance is half a unit of the fifth decimal: a mile in kilometres is 1.609344,
            // so 1.60934 passes and 1.60933 does not. A unit missing from the table makes at()
            // throw, which fails the test.
            EXPECT_NEAR(row.factor, Sizes.at(row.firstUnit) / Sizes.at(row.secondUnit), 0.000005)
                << row.firstUnit << " to " << row.secondUnit;
        }
    }
}

} // namespace
} // namespace kv::accessories
