/*
 * Checks the arithmetic of Convert first, without a table, and then the currency pairs as they are
 * stored. The Currencies fixture starts from an empty table with "Old" as the home currency, while
 * the last test uses the supplied conversions to see that a failed change leaves them alone. Rows
 * are compared as texts, so the rounding of the stored rates is checked too.
 */
#include "accessories/model/conversions.h"

#include "accessories/model/currencies.h"
#include "shell/data/catalogue.h"
#include "shell/data/parameters.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::accessories {
namespace {

using testing::ElementsAre;

TEST(Conversions, FollowTheFactorOrTheFormula) {
    const auto factor = [](double value) { return Conversion{.type = "LENGTH", .factor = value}; };
    // The factor of 7 must have no influence: the order alone chooses the formula.
    const auto formula = [](char order) { return Conversion{.type = "TEMP", .order = order, .factor = 7}; };
    const auto convert = [](const Conversion& row, const char* amount, Direction direction) {
        const std::optional<double> result = Convert(row, std::stod(amount), direction);
        return result ? FormatAmount(*result) : "nothing";
    };
    const std::tuple<Conversion, const char*, const char*> cases[] = {
        {factor(2.5), "100.0", "250.0"},  {factor(0.125), "1.0", "0.125"}, {formula('1'), "100.0", "212.0"},
        {formula('1'), "-40.0", "-40.0"}, {formula('2'), "0.0", "273.0"},  {formula('3'), "212.0", "373.0"}};
    for (const auto& [row, left, right] : cases) {
        // Each case runs both ways, so a formula and its inverse have to agree: 212 gives 373 by
        // (212 - 32) * 5 / 9 + 273.
        EXPECT_EQ(convert(row, left, Direction::Forward), right);
        EXPECT_EQ(convert(row, right, Direction::Backward), left);
    }
    // Large amounts are written out in full without an exponent; the last digits show the limits
    // of a double.
    EXPECT_EQ(convert(factor(1000), "12345678901234567890", Direction::Forward), "12345678901234567741440.0");
    EXPECT_EQ(convert(formula('4'), "1", Direction::Forward), "nothing");
    // Going backward divides by the factor, so 0 has no result.
    EXPECT_EQ(convert(factor(0), "1", Direction::Backward), "nothing");
    // The exact result is slightly below zero and must not appear as "-0.0".
    EXPECT_EQ(convert(formula('1'), "31.9999999", Direction::Backward), "0.0");
}

class Currencies : public testing::Test {
protected:
    // The installation is a member and so exists before this body writes to it. ASSERT_TRUE cannot
    // be used in a constructor.
    Currencies() {
        EXPECT_TRUE(CreateCatalogueTable(ConversionTable));
        EXPECT_TRUE(WriteParameters({{KVPARAM::HomeCurrency, "Old"}}));
    }

    static std::vector<std::string> rows() {
        return test::TableRows(ConversionTable,
                               {CONVERT::Unit_1, CONVERT::Unit_2, CONVERT::Factor_12, CONVERT::Factor_21});
    }

    test::Installation installation;
};

TEST_F(Currencies, PairsAreComparedByWholeNames) {
    const RecordNumber first = AddCurrencyPair("Yen", "Pesos", 4).record;
    // "Peso" is only the beginning of "Pesos" and so makes a pair of its own.
    EXPECT_EQ(AddCurrencyPair("Yen", "Peso", 2).result, RateResult::Stored);
    EXPECT_EQ(AddCurrencyPair("Yen", "Yen", 2).result, RateResult::SameUnits);
    // The pair is looked up before the rate is checked, so 0 still counts as a duplicate, and the
    // record of the existing pair comes back.
    const NewPair again = AddCurrencyPair("Yen", "Pesos", 0);
    EXPECT_EQ(again.result, RateResult::DuplicatePair);
    EXPECT_EQ(again.record, first);
    EXPECT_THAT(rows(), ElementsAre("Yen|Peso|   2.00000|   0.50000", "Yen|Pesos|   4.00000|   0.25000"));
}

TEST_F(Currencies, OnlyARateThatCanBeStoredIsTaken) {
    const RecordNumber pair = AddCurrencyPair("A", "B", 2).record;
    const std::vector<std::string> before = rows();
    // 0.0000049 rounds to zero at five decimals, and 1e10 is too long for the ten characters of
    // the field.
    for (const double factor : {0.0, -2.0, 0.0000049, 1e10}) {
        EXPECT_EQ(SetCurrencyRate(pair, factor), RateResult::InvalidFactor) << factor;
        EXPECT_EQ(AddCurrencyPair("A", "C", factor).result, RateResult::InvalidFactor) << factor;
    }
    EXPECT_EQ(rows(), before);

    EXPECT_EQ(SetCurrencyRate(pair, 0.000005), RateResult::Stored);
    EXPECT_EQ(AddCurrencyPair("A", "C", 16000.5).result, RateResult::Stored);
    // 0.000005 is the smallest rate that rounds up to 0.00001. Its reverse comes from the rate
    // before rounding: 1 / 0.000005 is 200000. Larger values give up decimals to fit the field.
    EXPECT_THAT(rows(), ElementsAre("A|B|   0.00001|200000.000", "A|C|16000.5000|   0.00006"));
}

TEST_F(Currencies, ANewHomeCurrencyTakesTheOldOnesPlace) {
    for (const auto& [first, second] :
         {std::pair{"NEW", "old"}, {"Old", "New"}, {"X", "Old"}, {"Y", "New"}, {"New", "Z"}, {"Old", "Z"}})
        AddCurrencyPair(first, second, 3);
    // Changing to the same currency keeps the rates of 3.
    ASSERT_TRUE(ChangeHomeCurrency("Old", "Old"));
    EXPECT_EQ(ListConversions(CurrencyType).at(0).factor, 3);

    ASSERT_TRUE(ChangeHomeCurrency("Old", "New"));
    const std::string one = "|   1.00000|   1.00000";
    // The two names change places, as X and Y show, whatever case they were entered in, and the
    // rates go back to 1.
    EXPECT_THAT(rows(),
                ElementsAre("New|Old" + one, "Old|New" + one, "Old|Z" + one, "X|New" + one, "Y|Old" + one));
    EXPECT_EQ(ReadParameterText(KVPARAM::HomeCurrency), "New");
}

TEST(HomeCurrency, ChangesAllOrNothingAndSparesTheOtherTypes) {
    test::Installation installation;
    const auto rows = [] { return test::TableRows(ConversionTable, {1, 2, 3, 4, 5, 6}); };
    const std::vector<std::string> before = rows();
    {
        const test::FailingDisk disk(2, "CONVERT");
        EXPECT_FALSE(ChangeHomeCurrency("US Dollar", "Euro"));
    }
    EXPECT_FALSE(installation.takeErrors().empty());
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(ReadParameterText(KVPARAM::HomeCurrency), "US Dollar");

    ASSERT_TRUE(ChangeHomeCurrency("US Dollar", "Euro"));
    // Shows that the change does alter the rows, so that the comparison after the way back means
    // something.
    EXPECT_NE(rows(), before);
    ASSERT_TRUE(ChangeHomeCurrency("Euro", "US Dollar"));
    EXPECT_EQ(rows(), before);
}

} // namespace
} // namespace kv::accessories
