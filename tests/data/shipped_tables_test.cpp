/*
 * Reads the parameter, to-do status, world time and conversion tables of an installation and
 * checks that their rows fit together. Some settings are positions or names that point into
 * another table, so a changed row there can break a setting that nobody touched. The conversion
 * factors are checked against each other instead of against a second list of right values.
 */
#include "platform/system/charset.h"
#include "shell/data/filters.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <utility>

namespace kv::test {
namespace {

using testing::Contains;

class ShippedTables : public testing::Test {
    Installation installation_;
};

TEST_F(ShippedTables, TheSettingsNeedNoSetup) {
    const LoadedParameters settings = LoadParameters().value();
    // The two times are joined so that one comparison covers both.
    EXPECT_EQ(settings.dayBegin + settings.dayEnd, "08:00A06:00P");
    EXPECT_EQ(
        std::tuple(settings.slotMinutes, settings.firstDayOff, settings.secondDayOff, settings.daysKept),
        std::tuple(30, 7, 1, 360));
    EXPECT_EQ(settings.birthdayCheck, 'E');
    EXPECT_EQ(settings.port, NoModemPort);
    EXPECT_EQ(settings.letterWriter, "libreoffice --writer");
    EXPECT_EQ(ReadParameterText(KVPARAM::Password), NoPasswordCode());
    EXPECT_NE(ReadParameterChar(KVPARAM::InstallationType), 'N');
    EXPECT_THAT(TableRows(ToDoStatusTable, {TODOSTAT::sstat}), Contains("DONE"));
}

TEST_F(ShippedTables, TheClocksPointAtTheirCitiesInTheSortedList) {
    // A row's fields are joined with '|', so "New York| -5|" ends in an empty Lcl_Ind.
    std::vector<std::string> cities =
        TableRows(WorldTimeTable, {WRLDTIME::City, WRLDTIME::Hh, WRLDTIME::Lcl_Ind});
    // The clock settings are positions, counted from zero, in the list of cities sorted without
    // regard to case. A city added to the table shifts those behind it, and their settings must
    // then move too.
    std::sort(cities.begin(), cities.end(), [](const std::string& left, const std::string& right) {
        return UpperCase(left) < UpperCase(right);
    });
    EXPECT_EQ(cities.at(ReadParameterInt(KVPARAM::ClockCity1)), "New York| -5|");
    EXPECT_EQ(cities.at(ReadParameterInt(KVPARAM::ClockCity4)), "Tokyo|  9|");
    EXPECT_EQ(cities.at(ReadParameterInt(KVPARAM::HomeCity)), "London|  0|*");
    EXPECT_THAT(cities, Contains(testing::EndsWith("*")).Times(1));
}

TEST_F(ShippedTables, EveryOtherCurrencyIsPairedWithTheHomeCurrency) {
    const std::vector<std::string> rows =
        TableRows(ConversionTable, {CONVERT::Conv_Type, CONVERT::Unit_1, CONVERT::Unit_2});
    const std::string home = ReadParameterText(KVPARAM::HomeCurrency);
    EXPECT_THAT(rows, Contains("CUR_MENU|" + home + "|"));
    // The filter compares with the padded type and gets it by address, so the string is declared
    // before the view and outlives it.
    const std::string type = PadRight("CUR_MENU", ' ', CONVERT::TypeLength);
    const TableView names(ConversionTable, CONVERTFILTERFUNC, &type);
    for (X4TOP(names); !D4EOF(names); X4SKIP(names)) {
        const std::string name = FieldText(names[CONVERT::Unit_1]);
        // The home currency needs no row to itself, and each other currency on the menu needs
        // exactly one.
        EXPECT_THAT(rows, Contains("CURRENCY|" + name + "|" + home).Times(name == home ? 0 : 1));
    }
}

// Most units can be reached from each other in more than one way, so a mistyped factor shows as a conflict.
TEST_F(ShippedTables, TheFactorsOfATypeAgreeWithEachOther) {
    for (const char* name : {"WEIGHT", "VOLUME", "LENGTH", "POWER", "SPEED", "AREA"}) {
        const std::string type = PadRight(name, ' ', CONVERT::TypeLength);
        const TableView rows(ConversionTable, CONVERTFILTERFUNC, &type);
        // Without a first row there would be no unit to start from in the next line.
        ASSERT_EQ(X4TOP(rows), R4SUCCESS) << type;
        // The first unit gets the size 1 and the others are measured by it. Just the ratios
        // matter.
        std::map<std::string, double> sizes = {{FieldText(rows[CONVERT::Unit_1]), 1}};
        // Passes repeat until one adds no unit, since a row can name units that a later row
        // connects. The exchange stores the new count and yields the old one: with counts of 1, 4
        // and 4 the comparisons are 0 with 1, 1 with 4 and 4 with 4, which ends the loop after two
        // passes.
        for (std::size_t known = 0; std::exchange(known, sizes.size()) != sizes.size();) {
            for (X4TOP(rows); !D4EOF(rows); X4SKIP(rows)) {
                const std::string from = FieldText(rows[CONVERT::Unit_1]);
                const std::string to = FieldText(rows[CONVERT::Unit_2]);
                const double factor = F4DOUBLE(rows[CONVERT::Factor_12]);
                ASSERT_GT(factor, 1) << from << " to " << to << " loses digits";
                // The factor says how many of `to` make one `from`: at a size of 1 and a factor of
                // 4, `to` has the size 0.25.
                if (sizes.contains(from))
                    sizes.emplace(to, sizes[from] / factor);
                if (!sizes.contains(to))
                    continue;
                // emplace keeps a size that is already known. The check below therefore compares
                // this row's factor with the sizes that other rows led to.
                sizes.emplace(from, sizes[to] * factor);
                EXPECT_NEAR(sizes[from] / sizes[to] / factor, 1, 2e-5) << from << " to " << to;
            }
        }
    }
}

} // namespace
} // namespace kv::test
