/*
 * Works the unit converter's window with keys and mouse as a user would, then reads its controls,
 * its messages and the conversion table. Tests of the supplied units simply open the window. Those
 * that change rates or delete pairs call openCurrencies first, which replaces the supplied
 * conversions with a few pairs against "Home" at a rate of 2.
 */
#include "accessories/model/conversions.h"
#include "accessories/model/currencies.h"
#include "resources/converter.h"
#include "shell/data/catalogue.h"
#include "shell/data/fields.h"
#include "tests/support/desk/desk.h"

namespace kv::test {
namespace {

using namespace accessories;
using namespace CONVERTER;
using testing::ElementsAre;

class UnitConverter : public DeskTest {
protected:
    // A failed assertion leaves only this helper, not the test that called it.
    void openCurrencies(const std::vector<std::string>& firstUnits) {
        ASSERT_TRUE(CreateCatalogueTable(ConversionTable));
        for (const std::string& unit : firstUnits)
            AddCurrencyPair(unit, "Home", 2);
        open(CMD_UNIT_CONVERTER);
        click(Currency);
    }

    // Reads the table rather than the window; at() throws if no currency pair is there.
    static double storedRate() { return ListConversions(CurrencyType).at(0).factor; }
};

TEST_F(UnitConverter, CalculatesByKeyboardAndMouseAndForgetsWhenHidden) {
    open(CMD_UNIT_CONVERTER);
    // 12.5 * 4 is 50, which Alt++ then adds to the memory, hence the M.
    type("12.5*");
    click('4');
    press("Return Alt++");
    screenshot("calculator");
    EXPECT_EQ(text(CALC::Display) + text(CALC::MemoryMark), "50M");

    // Backspace turns 789 into 78 and the underscore makes it -78. Taking off the 50 from the
    // memory gives -128, so the other letters typed here must have no effect.
    type("c789");
    press("Backspace");
    type("_tspde-");
    press("Alt+M");
    click('=');
    EXPECT_EQ(text(CALC::Display), "-128");
    EXPECT_EQ(focusedId(), ShowCalculator);

    // Going to another type and back clears the memory as well as the display.
    press("Alt+W Alt+C");
    EXPECT_EQ(text(CALC::Display) + text(CALC::MemoryMark), "0");
}

TEST_F(UnitConverter, ConvertsEveryTypeBothWays) {
    open(CMD_UNIT_CONVERTER);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Alt+N", "CURRENCY", "10.0"}, {"Alt+W", "WEIGHT", "50.0"},      {"Alt+U", "VOLUME", "283.1685"},
        {"Alt+L", "LENGTH", "18.288"}, {"Alt+T", "TEMPERATURE", "50.0"}, {"Alt+P", "POWER", "5500.0"},
        {"Alt+S", "SPEED", "18.52"},   {"Alt+R", "AREA", "40468.5642"}};
    for (const auto& [key, typeCaption, result] : cases) {
        press(key);
        EXPECT_EQ(text(Caption), typeCaption);
        // Only currencies can be inserted; the other types hide the button.
        EXPECT_EQ(IsWindowVisible((*this)[Insert]), text(Caption) == "CURRENCY");
        press("Tab 1 0 Alt+F");
        screenshot(std::string("converter-") + typeCaption);
        EXPECT_EQ(text(RightAmount), result);
        // Converting the result back must give the 10 that was typed, which checks both directions
        // with one table of cases.
        press("Alt+B");
        EXPECT_EQ(text(LeftAmount), "10.0");
    }
}

TEST_F(UnitConverter, ShowsALongResultWhole) {
    open(CMD_UNIT_CONVERTER);
    click(Weight);
    fill(LeftAmount, "12345678901234567890");
    click(Forward);
    // The first weight row has the factor 5, as the 50.0 for 10 in the test above shows.
    EXPECT_EQ(text(RightAmount), FormatAmount(12345678901234567890.0 * 5));
    EXPECT_EQ(text(RightAmount).find('e'), std::string::npos);
    // AmountLength does not cut a result short.
    EXPECT_GT(text(RightAmount).size(), AmountLength);
}

TEST_F(UnitConverter, ANegativeAmountNeedsADoubleClickOrEnter) {
    open(CMD_UNIT_CONVERTER);
    click(Temperature);
    fill(LeftAmount, "-40");
    // A minus sign that arrives without the row having been opened for entry leaves the buttons
    // disabled.
    EXPECT_FALSE(isEnabled(Forward));

    doubleClickRow(Units, 1);
    type("-40");
    click(Forward);
    // The second row adds 273: -40 gives 233.
    EXPECT_EQ(text(RightAmount), "233.0");

    clickRow(Units, 0);
    // Selecting another row drops the old result.
    EXPECT_EQ(text(RightAmount), "");
    // Return on the row opens it for entry as the double click did. On this row -40 is the same on
    // both scales.
    press("Return - 4 0 Alt+F");
    EXPECT_EQ(text(RightAmount), "-40.0");
}

TEST_F(UnitConverter, TakesARateFromTwoAmounts) {
    openCurrencies({"A"});
    // 1 / 1000000 is too small for the five decimals of a stored rate, and -1 gives a negative
    // one.
    for (const char* left : {"1000000", "-1"}) {
        fill(LeftAmount, left);
        fill(RightAmount, "1");
        click(Rate);
        EXPECT_EQ(dismiss(), "Caution: Invalid Factor");
    }
    // Filling in the right amount alone after the refusals stores nothing: the 2 from
    // openCurrencies stands.
    fill(RightAmount, "1");
    click(Rate);
    EXPECT_EQ(storedRate(), 2);

    fill(LeftAmount, "8");
    fill(RightAmount, "10");
    click(Rate);
    // The rate is the right amount divided by the left: 10 / 8.
    EXPECT_EQ(storedRate(), 1.25);
    EXPECT_EQ(focusedId(), Units);
    EXPECT_FALSE(isEnabled(Rate));
}

TEST_F(UnitConverter, AFillerRowIsNoSelection) {
    openCurrencies({"A", "B"});
    fill(LeftAmount, "5");
    // Two pairs fill rows 0 and 1, so row 4 is an empty one below them.
    doubleClickRow(Units, 4);
    for (const int control : {LeftAmount, RightAmount, Forward, Backward, Rate})
        EXPECT_FALSE(isEnabled(control)) << control;
    click(Delete);
    EXPECT_EQ(dismiss(), "Error: No selection for delete");

    clickRow(Units, 1);
    click(Delete);
    // Cancelling the question keeps the pair and its selection, so the next Delete needs no new
    // click.
    dismiss(IDCANCEL);
    EXPECT_THAT(rows(Units), ElementsAre("A", "B"));
    click(Delete);
    dismiss();
    // With B gone the selection moves to A, which the last Delete then takes.
    EXPECT_EQ(ListSelectedText((*this)[Units]), "A");
    click(Delete);
    dismiss();
    EXPECT_THAT(TableRows(ConversionTable, {CONVERT::Unit_1}), ElementsAre());
    EXPECT_FALSE(isEnabled(LeftAmount));
}

TEST_F(UnitConverter, InsertsAPairAndSelectsIt) {
    open(CMD_UNIT_CONVERTER);
    press("Alt+N Alt+I");
    screenshot("new-currency");
    EXPECT_EQ(text(CURRENCY::SecondCurrency), "US Dollar");
    EXPECT_FALSE(isEnabled(IDOK));
    press("E Alt+F 1 Return");
    EXPECT_EQ(dismiss(), "Caution: Duplicate Conversion ");
    // The refused pair exists already, and the list goes to it.
    EXPECT_EQ(ListSelectedText((*this)[Units]), "Euro");

    // The factor 0 is wrong too, but equal units are reported first. Once the units differ, the
    // same 0 brings the caution about the factor.
    press("Alt+I Alt+U Home Alt+F 0 Return");
    EXPECT_EQ(dismiss(), "Caution: Duplicate Units ");
    press("End Return");
    EXPECT_EQ(dismiss(), "Caution: Invalid Factor");
    press("4 Return Tab 3 Alt+F");
    EXPECT_EQ(ListSelectedText((*this)[Units]), "Zloty");
    // The new pair is selected and ready for an amount: 3 * 4 is 12.
    EXPECT_EQ(text(RightAmount), "12.0");
}

} // namespace
} // namespace kv::test
