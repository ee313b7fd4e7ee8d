/*
 * Checks the parameter, password and dialer dialogs against the single row of settings they share.
 * Each test works the dialog by keyboard and compares the stored fields before and after, so that
 * cancelling, refusing input and accepting unchanged values are covered along with real changes.
 */
#include "accessories/model/conversions.h"
#include "resources/settings.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"

namespace kv::test {
namespace {

using Settings = DeskTest;

// Gives the fields of the first row joined by "|"; at() throws if the table is empty.
std::string Stored(const std::vector<int>& fields) {
    return TableRows(ParameterTable, fields).at(0);
}

TEST_F(Settings, ParametersAreStoredAndANewCurrencyRenamesThePairs) {
    const std::vector<int> fields = {KVPARAM::BirthdayCheck, KVPARAM::OtherPhoneKind, KVPARAM::LetterWriter,
                                     KVPARAM::HomeCurrency};
    const std::string before = Stored(fields);
    open(CMD_SETUP);
    press("P");
    screenshot("parameters");
    press("E Alt+D Esc");
    EXPECT_EQ(Stored(fields), before);

    press("P E Alt+D Alt+T Alt+W");
    type("writer -n");
    press("Return");
    EXPECT_EQ(Stored(fields), "D|T|writer -n|Euro");
    // The currency is also the second unit of the stored conversions, so saving it has to rename
    // them too.
    EXPECT_EQ(accessories::ListConversions(accessories::CurrencyType).at(0).secondUnit, "Euro");

    press("P Return");
    EXPECT_EQ(Stored(fields), "D|T|writer -n|Euro");
}

TEST_F(Settings, APasswordIsAskedForAtTheNextStartUntilItIsBlanked) {
    open(CMD_SETUP);
    press("S");
    type("abc");
    screenshot("password");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: Invalid Password");
    // Six characters fill the first field and the rest go to the second. Here "secres" differs
    // from "secret", and the refusal comes with the twelfth character, before any Return.
    type("secretsecres");
    EXPECT_EQ(dismiss(), "Caution: Invalid Password");
    EXPECT_EQ(text(SETPASS::Verify), "");
    type("sesamesesame");
    press("Return");

    start();
    type("secret");
    EXPECT_FALSE(LoggedIn);
    type("SESAME");
    ASSERT_TRUE(LoggedIn);

    open(CMD_SETUP);
    press("S");
    // Six blanks for each field remove the password, so the next start logs in without asking.
    type(std::string(12, ' '));
    press("Return");
    start();
    EXPECT_TRUE(LoggedIn);
}

TEST_F(Settings, TheDialerTakesOnlyATimeOutOfDigitsAndRaisesItToThirty) {
    using namespace KVPARAM;
    const std::vector<int> fields = {ModemPort, DialingMode, CallTimeout,        ModemType,
                                     PbxPrefix, AreaCode,    LongDistancePrefix, InternationalPrefix};
    const std::string before = Stored(fields);
    open(CMD_SETUP);
    press("D");
    screenshot("dialer-settings");
    // The timeout typed last is "4A". Its refusal must keep all the other changes out of the table
    // as well.
    press("Alt+P Alt+U Alt+3 Alt+X 9 Tab 2 1 2 5 Tab Backspace Tab 0 1 Alt+O 4 A Return");
    EXPECT_EQ(dismiss(), "Caution: Invalid Time");
    EXPECT_EQ(Stored(fields), before);

    // The 5 replaces the refused text and is a valid number, but it is stored as the minimum of
    // 30.
    press("5 Return");
    EXPECT_EQ(Stored(fields), "3|P|30|2|9|212||01");
    press("D Return");
    EXPECT_EQ(Stored(fields), "3|P|30|2|9|212||01");
}

// Neither button may be checked for 3 or 9, and Return must then write the old number back instead
// of a default.
TEST_F(Settings, AModemTypeThatNoButtonStandsForIsKeptUntilOneIsChosen) {
    using namespace SETDIAL;
    for (const int stored : {3, 9}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(WriteParameters({{KVPARAM::ModemType, stored}}));
        open(CMD_SETUP);
        press("D");
        EXPECT_FALSE(IsChecked((*this)[Hayes]) || IsChecked((*this)[MultiTech]));
        if (stored == 3)
            screenshot("dialer-settings-unknown-modem");
        press("Return");
        EXPECT_EQ(ReadParameterInt(KVPARAM::ModemType), stored);
    }
    press("D Alt+H Return");
    EXPECT_EQ(ReadParameterInt(KVPARAM::ModemType), HayesModem);
}

} // namespace
} // namespace kv::test
