/*
 * Changes the home city in an installed world time table and checks the rows, the home clock and
 * the way back. Cities are addressed by their position in ListCities, which PositionOf looks up by
 * name. Rows gives each record as one text, so that a whole table can be compared before and
 * after.
 */
#include "accessories/model/cities.h"

#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::accessories {
namespace {

// An unknown name gives the number of cities, a position past the last one.
int PositionOf(std::string_view name) {
    const std::vector<City> cities = ListCities();
    return std::find_if(cities.begin(), cities.end(), [&](const City& city) { return city.name == name; }) -
           cities.begin();
}

std::vector<std::string> Rows() {
    using namespace WRLDTIME;
    return test::TableRows(WorldTimeTable, {WRLDTIME::City, Country, Hh, Mm, Diff_Pn, Period, Lcl_Ind});
}

TEST(Cities, ANewHomeRebasesEveryOffsetAndGoingBackRestoresThem) {
    const test::Installation installation;
    const std::vector<std::string> before = Rows();

    ASSERT_TRUE(ChangeHomeCity(PositionOf("Adelaide"), false));
    EXPECT_EQ(LoadClockCity(HomeClock), PositionOf("Adelaide"));
    // Hours carry their own sign, as in -9 and 30 for London. Tokyo is only half an hour behind
    // and 0 has no sign, so the -1 in the fifth column carries it; that is the offset of -30
    // below.
    EXPECT_THAT(Rows(),
                testing::IsSupersetOf({"Adelaide|Australia|  0| 0| 1||*", "Tokyo|Japan|  0|30|-1||",
                                       "Auckland|New Zealand|  2|30| 1||", "Athens|Greece| -7|30| 1|*|",
                                       "London|United Kingdom| -9|30| 1|*|"}));
    EXPECT_EQ(ListCities().at(PositionOf("Tokyo")).zone.offset, -30);

    // London takes true here because its row had the summer mark at the start.
    ASSERT_TRUE(ChangeHomeCity(PositionOf("London"), true));
    EXPECT_EQ(Rows(), before);
}

TEST(Cities, TheNewHomeTakesTheSummerTimeOfTheHomeClock) {
    const test::Installation installation;
    ASSERT_TRUE(ChangeHomeCity(PositionOf("Adelaide"), true));
    EXPECT_THAT(Rows(), testing::IsSupersetOf(
                            {"Adelaide|Australia|  0| 0| 1|*|*", "London|United Kingdom| -9|30| 1|*|"}));
    ASSERT_TRUE(ChangeHomeCity(PositionOf("Athens"), false));
    // Athens had the mark in its row and loses it to the false of this call, while Adelaide keeps
    // the one it was given as home.
    EXPECT_THAT(Rows(),
                testing::IsSupersetOf({"Athens|Greece|  0| 0| 1||*", "Adelaide|Australia|  7|30| 1|*|"}));
}

TEST(Cities, AFailedChangeOfHomeChangesNothing) {
    test::Installation installation;
    const std::vector<std::string> before = Rows();
    {
        // The failing disk lasts only for this block, so the rows below are read with a working
        // one.
        const test::FailingDisk disk(3, "WRLDTIME");
        EXPECT_FALSE(ChangeHomeCity(PositionOf("Tokyo"), true));
    }
    EXPECT_FALSE(installation.takeErrors().empty());
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(LoadClockCity(HomeClock), PositionOf("London"));
}

} // namespace
} // namespace kv::accessories
