/*
 * Drives the dialer window by keys and clicks, with a scripted modem at the other end, and
 * compares both the display and the text that the modem heard. Each test starts with the dialer
 * open over the phone list. What answerDialWith sets is the reply to the coming dial, while say
 * sends text at a moment the test picks. Moving the clock with advance lets timeouts and a call
 * reminder come due without real waiting.
 */
#include "contacts/model/calls.h"
#include "resources/dialer.h"
#include "resources/phone_list.h"
#include "resources/reminders.h"
#include "shell/data/parameters.h"
#include "shell/data/reminder_flags.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"
#include "tests/support/scripted_modem.h"

namespace kv::test {
namespace {

using namespace DIAL;
using testing::ElementsAre;

class Dialer : public DeskTest {
protected:
    void SetUp() override {
        // The parameters must be stored before the phone list opens. The 'T' comes back in the
        // "ATDT" that the tests wait for.
        ASSERT_TRUE(WriteParameters({{KVPARAM::ModemPort, 1}, {KVPARAM::DialingMode, 'T'}}));
        open(CMD_PHONE_LIST);
        press("Alt+A");
    }
    std::string display() const { return text(NumberLine) + "|" + text(DescriptionLine); }
    void insertEntry(std::string_view name, std::string_view number) {
        click(DIALLIST::Insert);
        type(name);
        // A name alone does not make an entry: OK stays disabled until a number follows.
        EXPECT_FALSE(isEnabled(IDOK));
        press("Tab");
        type(number);
        screenshot("dialer-entry");
        press("Return");
    }
    static std::vector<std::string> stored(DialList list) {
        return TableRows(DialCodeTable(list), {PHONDIAL::Name, PHONDIAL::Phone});
    }

    ScriptedModem modem;
};

TEST_F(Dialer, DialsWhatIsKeyedAndShowsTheAnswerBelowIt) {
    click(Dial);
    EXPECT_EQ(display(), "|No Number to Dial");
    press("5 0 8 Backspace");
    click(Key9);
    modem.answerDialWith("NO DIALTONE");
    press("Return");
    // One setup, one dial and one hang-up: the click on Dial with no number sent nothing, and the
    // hang-up follows the answer without a key press.
    waitUntil([&] { return modem.heard() == "ATQ0V1E1S0=0\rATDT509\r+++ATH\r"; });
    EXPECT_EQ(display(), "509|NO DIALTONE");
    screenshot("dialer-answer");
    EXPECT_EQ(focusedId(), Key0);
    // Once an answer is showing, a digit starts a new number; it does not make 5091.
    press("1");
    EXPECT_EQ(display(), "1|");
}

TEST_F(Dialer, ClearStopsADialAndCancelClosesInTheMiddleOfOne) {
    modem.answerDialWith("");
    press("1 D");
    waitUntil([&] { return modem.heard().ends_with("ATDT1\r"); });
    // Return does not dial again while a dial is open; the final transcript has ATDT1 once.
    press("Return");
    EXPECT_EQ(display(), "1|");
    click(Clear);
    EXPECT_EQ(display(), "|");
    press("2 D");
    waitUntil([&] { return modem.heard().ends_with("ATDT2\r"); });
    click(Cancel);
    EXPECT_EQ(modem.heard(), "ATQ0V1E1S0=0\rATDT1\r+++ATH\rATQ0V1E1S0=0\rATDT2\r+++ATH\r");
    EXPECT_EQ(focusedId(), MTELE::List);
}

TEST_F(Dialer, AnAnswerThatComesBeneathAnotherDialogOutlastsTheTimeOut) {
    modem.answerDialWith("");
    press("1 D");
    waitUntil([&] { return modem.heard().ends_with("ATDT1\r"); });
    press("M");
    // The answer arrives behind 100 characters of noise while the number list covers the dialer,
    // and it must be kept until that list closes.
    modem.say(std::string(100, '~') + "\r\nBUSY\r\n");
    advance(std::chrono::minutes(2));
    press("Esc");
    EXPECT_EQ(caption(), "Phone Number List") << "only OK leaves the list";
    press("Return");
    EXPECT_EQ(display(), "1|BUSY");
}

/// A call is due a minute after the dialer opens.
class DialerBeforeACall : public Dialer {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteParameters({{KVPARAM::CallTimeout, 90}}));
        ASSERT_NE(
            contacts::SaveCall(TableView(PhoneListTable), 0,
                               {.person = "Ann", .number = "555-0100", .date = "20270310", .time = "09:01A"}),
            0);
        // Comes last, so that the call and the timeout are already stored when the windows open.
        Dialer::SetUp();
    }
};

TEST_F(DialerBeforeACall, AnAnswerIsNeverWrittenBehindTheCallReminder) {
    // Taken while the dialer is in front; later text() reads the reminder, and this line can only
    // be checked through its handle.
    const Window descriptionLine = (*this)[DescriptionLine];
    modem.answerDialWith("");
    press("1 D");
    waitUntil([&] { return modem.heard().ends_with("ATDT1\r"); });
    advance(std::chrono::seconds(65));
    ASSERT_EQ(text(REMINDER::Subject), "Ann");
    modem.say("BUSY\r\n");
    advance(std::chrono::seconds(1));
    screenshot("dialer-behind-reminder");
    EXPECT_EQ(GetWindowText(descriptionLine), "") << "the dial waits for the reminder";
    click(REMINTELE::Clear);
    EXPECT_EQ(display(), "1|BUSY");

    // Should the reminder come up over the dialer some other way, the answer goes into a box.
    CallReminderShowing = true;
    modem.answerDialWith("NO ANSWER");
    press("2 D");
    waitUntil([&] { return !message().empty(); });
    CallReminderShowing = false;
    EXPECT_EQ(dismiss(), "Korvane Dialer: NO ANSWER");
    EXPECT_EQ(display(), "2|");
}

TEST_F(Dialer, KeepsCodesAndNumbersApartAndJoinsThem) {
    press("G");
    EXPECT_EQ(caption(), "Long Distance Dialing Codes");
    // Nine digits are typed but seven are stored, as the display and the table show below.
    insertEntry("Boston", "123456789");
    screenshot("dialer-codes");
    press("Return M");
    insertEntry("Zed", "5550199");
    insertEntry("Ann", "5550100");
    // Row 0 is Ann although she was entered last, because the list goes by name. Typing replaces
    // the name and leaves the number 5550100 alone.
    doubleClickRow(DIALLIST::List, 0);
    type("Zoe");
    press("Return");
    screenshot("dialer-numbers");
    press("Return");
    screenshot("dialer");
    EXPECT_EQ(display(), "1234567-5550100|Boston-Zoe");
    EXPECT_THAT(stored(DialList::LongDistanceCodes), ElementsAre("Boston|1234567"));
    EXPECT_THAT(stored(DialList::StoredNumbers), ElementsAre("Zed|5550199", "Zoe|5550100"));

    press("M Down Alt+D Return");
    EXPECT_EQ(ListSelectedText((*this)[DIALLIST::List]), "Zed");
    // Zoe is gone from the table, yet the display keeps the number already taken from her entry.
    press("Down Return");
    EXPECT_EQ(display(), "1234567-5550100|Boston-Zoe");
    EXPECT_THAT(stored(DialList::StoredNumbers), ElementsAre("Zed|5550199"));
}

} // namespace
} // namespace kv::test
