/*
 * Drives the dialog in which a call is entered or changed, and reads the result back from the
 * phone list's table. A test starts at the list, opens the dialog for a new or a selected call,
 * fills its fields and presses OK; the lookup of a card is another way in, which hands a chosen
 * number to the same dialog. Stored rows are compared as text, with the fields in the order asked
 * for and bars between them.
 */
#include "resources/name_list.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "tests/contacts/phone_list/phone_fixture.h"
#include "tests/support/cards.h"

namespace kv::test {
namespace {

using namespace TELEADDMOD;
using namespace TIME_FIELDS;
using namespace PHONLIST;
using testing::ElementsAre;

class CallDetails : public PhoneTest {
protected:
    // Leaves the dialog open with a person and a number, which is enough for OK; a name alone is
    // not. The time stays empty.
    void startCall() {
        open(CMD_PHONE_LIST);
        press("Alt+I");
        type("Ann");
        EXPECT_FALSE(isEnabled(IDOK));
        press("Tab");
        type("555-0142");
    }
};

TEST_F(CallDetails, ANewCallIsStoredAndSelectedInItsPlace) {
    addCall({.person = "Bob", .time = "11:00A"}, true);
    startCall();
    fill(Hour, "12");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: Invalid Time");
    EXPECT_EQ(focusedId(), Hour);
    type("3");
    click(Afternoon);
    fill(Note, "Two\nlines");
    screenshot("call-details");
    click(IDOK);
    // Row 1, since 3 in the afternoon comes after the stored call at 11:00A. The note's bare \n is
    // stored as \r\n.
    EXPECT_EQ(stored({Tstr, Tno, Tdate, Ttime, Tres, Tnote})[1],
              "Ann|555-0142|20270310|03:00P|General|Two\r\nlines");
    EXPECT_EQ(ListSelection((*this)[MTELE::List]), 1);
    EXPECT_TRUE(isEnabled(MTELE::Phone));
}

TEST_F(CallDetails, OnlyTheFirstSpinOfANewCallStartsFromTheWorkingDay) {
    // A click in the lower half of a spin bar, which here raises the time.
    const auto spinDown = [&](int spinBar) { click((*this)[spinBar], {SpinBarWidth / 2, FieldHeight - 4}); };
    ASSERT_TRUE(WriteParameters({{KVPARAM::DayBegin, "01:30P"}}));
    startCall();
    spinDown(MinuteSpin);
    spinDown(HourSpin);
    press("Return");
    // From DayBegin 01:30P the minute spin gives 01:35P and the hour spin 02:35P. Opened again,
    // the call spins from its own time to 03:35P, not from DayBegin.
    EXPECT_THAT(stored({Ttime}), ElementsAre("02:35P"));
    press("Return");
    spinDown(HourSpin);
    press("Return");
    EXPECT_THAT(stored({Ttime}), ElementsAre("03:35P"));
}

TEST_F(CallDetails, AChangedCallKeepsAllButItsDoneMark) {
    const std::vector<int> fields = {Tstr,  Co_Name, Card_File, Tres,  Tno,
                                     Tnote, Tdate,   Tdesign,   Ttime, Ttmindex};
    // A reason outside the list and a quarter past midnight written 00:15A must both survive being
    // opened and saved unchanged. The done mark does not: saving from the dialog takes it away.
    addCall({"Ann", "Acme", "CARD", "Not in the list", "555", "Note", Tomorrow, "Buyer", "00:15A"}, true);
    addCall({.person = "Bob", .date = Tomorrow, .time = "12:15P"}, true);
    const std::vector<std::string> before = stored(fields);
    open(CMD_PHONE_LIST);
    press("Return Return");
    doubleClickRow(MTELE::List, 1);
    press("Return");
    EXPECT_EQ(stored(fields), before);
    EXPECT_THAT(stored({Tflg}), ElementsAre("", ""));
}

TEST_F(CallDetails, AReasonIsPickedOrAdded) {
    startCall();
    clickRow(Reasons, 2);
    EXPECT_EQ(text(Reason), "Return call");
    press("Home");
    EXPECT_EQ(text(Reason), "");
    press("Space");
    EXPECT_EQ(caption(), "Reason for Calling");
    EXPECT_EQ(focusedId(), REASON::Reason);
    EXPECT_EQ(ListSelectedText((*this)[REASON::Reasons]), "General");
    type("Lunch with the whole sales team");
    click(NAME_LIST::Insert);
    // A reason holds 25 characters; the rest of the typed text is cut off.
    EXPECT_EQ(ListSelectedText((*this)[REASON::Reasons]), "Lunch with the whole sale");
    screenshot("call-reasons");
    click(IDOK);
    EXPECT_EQ(ListSelectedText((*this)[Reasons]), "Lunch with the whole sale");
    click(IDOK);
    EXPECT_THAT(stored({Tres, Ttime}), ElementsAre("Lunch with the whole sale|"));
}

TEST_F(CallDetails, AFailedWriteKeepsTheDialogOpen) {
    startCall();
    {
        // The failure ends with this block, so the second OK can write the contents that the
        // dialog kept.
        const FailingDisk disk(0, "PHONLIST");
        click(IDOK);
    }
    EXPECT_THAT(dismiss(), testing::StartsWith("CODEBASE ERROR"));
    EXPECT_EQ(text(Person), "Ann");
    click(IDOK);
    EXPECT_THAT(stored({Tstr}), ElementsAre("Ann"));
}

TEST_F(CallDetails, LookupTakesTheChosenNumberOfACard) {
    AddCards("CLUB", {});
    AddCards("HOME", {{.Name = "Mum", .O_Telno = "100"}});
    AddCards("WORK",
             {{.Name = "Zed", .Co_Name = "Acme", .O_RTelno = "302", .O_Telex = "303", .Desig = "Buyer"},
              {.Name = "Bell", .O_Telno = "201"}});
    ASSERT_TRUE(WriteParameters({{KVPARAM::CurrentBook, "HOME"}}));
    open(CMD_PHONE_LIST);
    click(MTELE::Lookup);
    EXPECT_EQ(text(CTELE::Number), "100");
    // Up from HOME reaches the empty book CLUB, where a typed number without a card does not
    // enable OK. End goes to WORK, and Esc keeps that book for the next lookup.
    press("Alt+A Up");
    EXPECT_EQ(text(CTELE::Number), "");
    fill(CTELE::Number, "1");
    EXPECT_FALSE(isEnabled(IDOK));
    press("Alt+A End Esc");

    click(MTELE::Lookup);
    EXPECT_THAT(rows(CTELE::Names), ElementsAre("Bell", "Zed"));
    press("Down");
    // This card has no office number, so OK waits for another kind. Telex 303 is shown first, but
    // the home number 302 is the one stored.
    EXPECT_FALSE(isEnabled(IDOK));
    press("Alt+O");
    EXPECT_EQ(text(CTELE::Number), "303");
    press("Alt+H");
    screenshot("phone-directory");
    press("Return Return");
    EXPECT_THAT(stored({Tstr, Co_Name, Tdesign, Card_File, Tno, Tdate}),
                ElementsAre("Zed|Acme|Buyer|WORK|302|20270310"));
    EXPECT_FALSE(IsTableOpen(CardTable("WORK")));
}

TEST_F(CallDetails, LookupNeedsAnAddressBook) {
    RemoveTableFiles(CardTable(DefaultBookName));
    open(CMD_PHONE_LIST);
    click(MTELE::Lookup);
    EXPECT_EQ(dismiss(), "Caution: No Card(s) To Select");
    EXPECT_EQ(focusedId(), MTELE::List);
}

} // namespace
} // namespace kv::test
