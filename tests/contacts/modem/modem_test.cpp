// The conversation with the modem, driven from the phone list's dialog for dialing a call.
#include "platform/comm/comm.h"
#include "platform/system/profile.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"
#include "tests/contacts/phone_list/phone_fixture.h"
#include "tests/support/scripted_modem.h"

namespace kv::test {
namespace {

using namespace std::chrono_literals;
using namespace PHONE;

const std::string SetUpOnly(ScriptedModem::HayesSetUp);
// The fixture's call has the number 555-0142 and its DialingMode is 'T', hence ATDT and the digits
// without the hyphen. A test that changes either has to spell out its own dial string.
const std::string SetUpAndDial = SetUpOnly + "ATDT5550142\r";
const std::string HangUp(ScriptedModem::HangUp);

// Joins a scripted modem to the dial dialog of a single stored call. What the modem has heard adds
// up over a whole test, so a second attempt is compared with both conversations joined.
class Modem : public PhoneTest {
protected:
    // CallTimeout 10 is below the thirty seconds that a dial waits at least, so the tests of
    // silence meet the minimum unless they raise it. The write goes through set() because
    // ASSERT_TRUE returns from its function, which a constructor does not allow.
    Modem() { set({{KVPARAM::ModemPort, 2}, {KVPARAM::DialingMode, 'T'}, {KVPARAM::CallTimeout, 10}}); }

    static void set(const std::vector<FieldValue>& values) { ASSERT_TRUE(WriteParameters(values)); }

    void openCall(PhoneRecord call = {}) {
        call.person = "Ann";
        addCall(call);
        open(CMD_PHONE_LIST);
        click(MTELE::Phone);
    }
    /// Dials up to the point where the modem has heard that much.
    void dialUntil(const std::string& heard) {
        press("Alt+D");
        waitUntil([&] { return modem.heard() == heard; });
    }
    void dialIntoSilence() {
        modem.answerDialWith("");
        openCall();
        dialUntil(SetUpAndDial);
    }
    void say(std::string_view bytes) {
        modem.say(bytes);
        settle();
    }
    std::string awaitMessage() {
        waitUntil([&] { return !message().empty(); });
        return dismiss();
    }
    static std::string storedCall() { return stored({PHONLIST::Tno, PHONLIST::Tflg}).at(0); }

    // After a failure the call keeps its number without the done mark O, the port is free and Dial
    // can be pressed again. Dismiss the message first, and use this only with the number 555-0142.
    void expectFailureAfter(const std::string& heard) {
        EXPECT_EQ(modem.heard(), heard);
        EXPECT_FALSE(modem.isPortOpen());
        EXPECT_TRUE(isEnabled(Dial));
        EXPECT_EQ(storedCall(), "555-0142|");
    }

    ScriptedModem modem{2};
};

TEST_F(Modem, APlacedCallIsDoneAndKeepsTheNumberDialed) {
    set({{KVPARAM::PbxPrefix, "9"}, {KVPARAM::AreaCode, "212"}});
    openCall();
    fill(PHONE_2::Number, " ");
    EXPECT_FALSE(isEnabled(Dial));
    fill(PHONE_2::Number, "(212) 555-0199, ext 4");
    screenshot("call-dial");
    const Milliseconds start = clock.ticks();
    // 212 is the caller's own area code and drops out, the prefix 9 goes in front, and the
    // extension is not dialed: (212) 555-0199, ext 4 becomes 95550199. The stored call keeps the
    // text as typed.
    dialUntil(SetUpOnly + "ATDT95550199\r" + HangUp);
    EXPECT_EQ(clock.ticks() - start, 2s);
    EXPECT_FALSE(modem.isPortOpen());
    EXPECT_EQ(storedCall(), "(212) 555-0199, ext 4|O");
    EXPECT_EQ(focusedId(), PHONE_2::Number);
    press("Esc");
    EXPECT_FALSE(isEnabled(MTELE::Phone));
}

TEST_F(Modem, AMultiTechModemPulsesAndFindsTheLineBusy) {
    set({{KVPARAM::ModemType, MultiTechModem}, {KVPARAM::DialingMode, 'p'}});
    modem.answerDialWith("BUSY");
    openCall({.company = "Acme & Sons", .cardFile = "CARD", .designation = "Buyer"});
    screenshot("call-dial-card");
    EXPECT_EQ(text(PHONE_1::Company), "Acme & Sons");
    click(Dial);
    EXPECT_EQ(awaitMessage(), "Korvane Dialer: BUSY");
    expectFailureAfter("ATQ0E1&E1&E3S0=0\rATDP5550142\r" + HangUp);
}

TEST_F(Modem, AnAnswerInPiecesIsNotDroppedWithTheNoiseAroundIt) {
    dialIntoSilence();
    // The answer comes behind 100 bytes of noise and in two pieces. Its \r alone does not complete
    // the line; the \n has to arrive before CONNECT 2400 counts as an answer and the program hangs
    // up.
    say(std::string(100, '~') + "\r\nCONN");
    say("ECT 2400\r");
    EXPECT_EQ(modem.heard(), SetUpAndDial);
    say("\n");
    waitUntil([&] { return modem.heard() == SetUpAndDial + HangUp; });
    EXPECT_EQ(storedCall(), "555-0142|O");
}

TEST_F(Modem, SilenceIsBorneForTheTimeOutButAtLeastThirtySeconds) {
    dialIntoSilence();
    advance(29s);
    // Editing the number while a dial is under way must not make Dial usable again.
    fill(PHONE_2::Number, "555-0142");
    EXPECT_FALSE(isEnabled(Dial));
    advance(1s);
    EXPECT_EQ(dismiss(), "Korvane Dialer: Error Connecting");
    expectFailureAfter(SetUpAndDial + HangUp);

    set({{KVPARAM::CallTimeout, 45}});
    // 45 seconds is over the minimum, so it counts in full: nothing at 44, the error at 45.
    dialUntil(SetUpAndDial + HangUp + SetUpAndDial);
    advance(44s);
    EXPECT_EQ(message(), "");
    advance(1s);
    EXPECT_EQ(dismiss(), "Korvane Dialer: Error Connecting");
}

TEST_F(Modem, AFloodOfNoiseEndsWithTheTimeOut) {
    dialIntoSilence();
    for (int burst = 0; burst < 10; ++burst)
        say(std::string(500, '\0') + std::string(500, '\xff'));
    // The 10,000 bytes complete no answer, and their arrival does not prolong the wait.
    advance(30s);
    EXPECT_EQ(dismiss(), "Korvane Dialer: Error Connecting");
    expectFailureAfter(SetUpAndDial + HangUp);
}

TEST_F(Modem, AModemThatIsNotReadyIsNotToldToDial) {
    modem.answerSetUpWith("");
    openCall();
    dialUntil(SetUpOnly);
    say(SetUpOnly); // An echo is no answer.
    advance(14s);
    EXPECT_EQ(message(), "");
    advance(1s);
    EXPECT_EQ(dismiss(), "Korvane Dialer: Cannot Initialize Modem");

    modem.answerSetUpWith("ERROR");
    click(Dial);
    EXPECT_EQ(awaitMessage(), "Korvane Dialer: ERROR");
    expectFailureAfter(SetUpOnly + HangUp + SetUpOnly + HangUp);
}

TEST_F(Modem, APortThatIsUnsetHeldOrMissingDialsNothing) {
    openCall();
    // Holding COM2 here keeps the dialog from opening it. The holder lives to the end of the test,
    // so the later cases use other ports.
    const std::unique_ptr<CommPort> holder = CommPort::open("COM2", 1200);
    click(Dial);
    EXPECT_EQ(dismiss(), "Korvane Dialer: Cannot Activate COM Port");

    WriteProfileString("ports", "COM3", (root() / "missing").string());
    set({{KVPARAM::ModemPort, 3}});
    click(Dial);
    EXPECT_EQ(dismiss(), "Korvane Dialer: Cannot Activate COM Port");

    set({{KVPARAM::ModemPort, NoModemPort}});
    fill(PHONE_2::Number, "1");
    click(Dial);
    EXPECT_EQ(modem.heard(), "");
    EXPECT_EQ(storedCall(), "555-0142|");
}

TEST_F(Modem, APortThatVanishesEndsTheWaitAtOnce) {
    dialIntoSilence();
    modem.unplug();
    EXPECT_EQ(awaitMessage(), "Korvane Dialer: Error Connecting");
    // No hang-up is heard, as the port is gone before one could be sent.
    expectFailureAfter(SetUpAndDial);
}

TEST_F(Modem, CancelAndClearEndTheDialogAndItsDialWithOneHangUp) {
    modem.answerDialWith("");
    openCall();
    fill(PHONE_2::Number, "555 0142");
    dialUntil(SetUpAndDial);
    press("Esc");
    EXPECT_EQ(top(), MainWindow);
    EXPECT_EQ(storedCall(), "555-0142|");

    click(MTELE::Phone);
    dialUntil(SetUpAndDial + HangUp + SetUpAndDial);
    click(Clear);
    // Twice the least wait: a timer left over from either dial would show here as a further
    // hang-up.
    advance(60s);
    EXPECT_EQ(focusedId(), MTELE::List);
    EXPECT_EQ(modem.heard(), SetUpAndDial + HangUp + SetUpAndDial + HangUp);
    EXPECT_FALSE(modem.isPortOpen());
    EXPECT_EQ(storedCall(), "555-0142|O");
}

TEST_F(Modem, LoggingOutHangsUp) {
    dialIntoSilence();
    endSession();
    EXPECT_EQ(modem.heard(), SetUpAndDial + HangUp);
}

} // namespace
} // namespace kv::test
