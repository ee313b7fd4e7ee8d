/*
 * Plays a user at the address book through keys, mouse clicks and message boxes, then compares the
 * editor, the list's pixels and the stored card table. Most tests put cards into the table first
 * and open the window afterwards. Others change the same table behind the window's back, through a
 * second view or a simulated other copy of the program, to see that edits land in the right card
 * and that the list catches up. Failing disks and damaged files show what is kept when a step
 * cannot be finished.
 */
#include "platform/system/charset.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "resources/address_book.h"
#include "shell/data/directory.h"
#include "shell/data/fields.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"
#include "tests/support/cards.h"
#include "tests/support/desk/desk.h"
#include "tests/support/other_copy.h"
#include "tests/support/scripted_modem.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class AddressBook : public DeskTest {
protected:
    // The cards are added before the window opens, so they are in its first reading of the table.
    void openWith(const std::vector<CardRecord>& cards) {
        AddCards("CARD", cards);
        open(CMD_ADDRESS_BOOK);
    }

    Window list() const { return (*this)[ADDRESS::CardList]; }
    std::string shownName() const { return text(ADDREDIT::Name); }
    // The button that cancels a selection is visible only in selection mode, so it serves as the
    // sign of that mode.
    bool isSelecting() const { return IsWindowVisible((*this)[ADDRESS::CancelSelection]); }
    /// Where the rows end and the letter tabs begin.
    int sheetWidth() const {
        // Walks left along the bottom row from the window's edge until the sheet's colour appears;
        // the column after it is the first one of the tabs.
        int x = GetClientRect(list()).width - 1;
        while (x > 0 && pixel(list(), {x, GetClientRect(list()).height - 1}) != colour::LightCyan)
            --x;
        return x + 1;
    }
    /// "<" for the previous-page arrow, ">" for the next-page arrow, as they are on the screen.
    std::string arrows() const {
        std::string shown;
        // Looks for white at one point of each arrow in the title bar. A letter that fits on one
        // page shows neither arrow, and the result is empty.
        if (pixel(list(), {27, 9}) == colour::White)
            shown += "<";
        if (pixel(list(), {sheetWidth() - 27, 9}) == colour::White)
            shown += ">";
        return shown;
    }
    // Reads the table itself and not the window, giving one string per card with its fields joined
    // by "|".
    static std::vector<std::string> stored(const std::vector<int>& fields) {
        return TableRows(CardTable("CARD"), fields);
    }

    // Bell is added first but listed second, after Baum. That is why the tests press Down once to
    // reach the card with the phone numbers.
    const std::vector<CardRecord> three = {
        {.Name = "Bell", .O_Telno = "555-0100", .O_RTelno = "555-0199"}, {"Baum"}, {"Cole"}};
};

TEST_F(AddressBook, ANewCardIsTypedOverItsPlaceholdersAndFoundUnderItsLetter) {
    open(CMD_ADDRESS_BOOK);
    screenshot("address-empty");
    EXPECT_FALSE(isEnabled(ADDRESS::Select));
    press("S");
    EXPECT_EQ(dismiss(), "Caution: No Card(s) To Select/Search ?");

    press("Alt+I");
    EXPECT_FALSE(isEnabled(ADDRESS::Files));
    type("jo Despe");
    press("Tab");
    type("Dr");
    press("Tab Tab Tab Tab Tab");
    type("Salem");
    press("Tab");
    type("ORE");
    fill(ADDREDIT::Birthday, "3/9/01");
    screenshot("address-new-card");
    press("Return");

    // Saving tidies what was typed: the name gets its capital, "ORE" is cut to "OR" and put behind
    // the city in the same field, and the greeting is made from "Dr" and the last name. The date
    // 3/9/01 is stored as 20010309, and the anniversary left alone stays empty.
    EXPECT_THAT(stored({CARD::Name, CARD::Co_Name, CARD::O_Addr3, CARD::Greet, CARD::Br_Date, CARD::An_Date}),
                ElementsAre("Jo Despe||Salem            OR|Dr Despe|20010309|"));
    EXPECT_EQ(shownName(), "Jo Despe");
    EXPECT_EQ(focusedId(), ADDRESS::CardList);
    EXPECT_TRUE(isEnabled(ADDRESS::Delete));
}

TEST_F(AddressBook, TheEditorsFieldsFillTheirRowsOneRuleApartUpToTheBinding) {
    using namespace ADDREDIT;
    open(CMD_ADDRESS_BOOK);
    const int binding = GetWindowRect((*this)[Binding]).x;
    const std::vector<std::vector<Control>> rows = {{Name, FormOfAddress},
                                                    {Designation},
                                                    {City, State, Zip},
                                                    {Fax, OtherPhone},
                                                    {Greeting, Birthday, Anniversary}};
    for (const std::vector<Control>& row : rows) {
        int left = 0;
        for (const Control field : row) {
            const Rect rect = GetWindowRect((*this)[field]);
            EXPECT_EQ(rect.x, left) << field;
            // Leaves one pixel for the rule: if a field's right() is 100, the next one must start
            // at 101. After the last field this pixel is the binding itself, hence the left - 1
            // below.
            left = rect.right() + 1;
        }
        EXPECT_EQ(left - 1, binding) << row.front();
    }
}

TEST_F(AddressBook, TheLetterTabsAreAsWideAsTheirWidestLetterAndAPixelOnEitherSide) {
    constexpr Colour TabColour{64, 0, 128};
    open(CMD_ADDRESS_BOOK);
    const Rect client = GetClientRect(list());
    // Looks for a pixel that is not the tabs' background, below the 18 rows of the title bar.
    const auto inked = [&](int x) {
        for (int y = 18; y < client.height; ++y) {
            if (pixel(list(), {x, y}) != TabColour)
                return true;
        }
        return false;
    };
    const int left = sheetWidth();
    const int right = client.width - 1;
    EXPECT_FALSE(inked(left) || inked(right)) << "a letter is cut off";
    // The ink may begin in the second or the third column from the edge; further in, the tabs
    // would be wider than their letters need.
    EXPECT_TRUE(inked(left + 1) || inked(left + 2));
    EXPECT_TRUE(inked(right - 1) || inked(right - 2));
}

TEST_F(AddressBook, TheHighlightFillsItsRowUpToTheNextRuleWithoutAFrame) {
    openWith(three);
    // The rules begin 10 pixels in, the first one just below the title bar.
    constexpr int FirstRule = 18;
    int rowHeight = 1;
    // Measures the row height on the screen by going down from the first rule to the next teal
    // pixel, so the test does not depend on the size of the font.
    while (rowHeight < GetClientRect(list()).height &&
           pixel(list(), {12, FirstRule + rowHeight}) != colour::Teal)
        ++rowHeight;
    const int top = FirstRule + rowHeight;
    click(list(), {50, top + 3}); // The second row, and the list has the focus.
    ASSERT_EQ(GetFocus(), list());
    const int left = 4;
    const int right = sheetWidth() - 2;
    const int bottom = top + rowHeight;
    // Four corners inside the highlight and four points just outside it. With a row height of 30
    // the second row's rule is at 48, the highlight covers 50 to 77, and the next rule is at 78.
    // At x = 4 that last point is still sheet colour, as the rules begin further right.
    const std::tuple<int, int, Colour> pixels[] = {
        {left, top + 2, colour::LightYellow},    {right - 1, top + 2, colour::LightYellow},
        {left, bottom - 1, colour::LightYellow}, {right - 1, bottom - 1, colour::LightYellow},
        {left - 1, top + 2, colour::LightCyan},  {right, top + 2, colour::LightCyan},
        {left, top + 1, colour::LightCyan},      {left, bottom, colour::LightCyan},
    };
    for (const auto& [x, y, expected] : pixels)
        EXPECT_EQ(pixel(list(), {x, y}), expected) << x << ", " << y;
}

TEST_F(AddressBook, ACardThatIsRefusedStaysInTheEditor) {
    openWith(three);
    press("Alt+I Return");
    EXPECT_EQ(dismiss(), "Error: Invalid Name");
    type("bell");
    fill(ADDREDIT::Anniversary, "02/30/95");
    press("Return");
    EXPECT_EQ(dismiss(IDCANCEL), "Caution: Duplicate Name - Continue ");
    EXPECT_EQ(focusedId(), ADDREDIT::Name);
    // The first Return saves and the second accepts the duplicate name. Only then is the date
    // looked at, so each later attempt has to pass the question about the name again.
    press("Return Return");
    EXPECT_EQ(dismiss(), "Caution: Invalid Date");
    type("02/28/95");
    {
        // Writing fails only until the end of this block; the same keys then store the card with
        // nothing typed again.
        const FailingDisk full;
        press("Return Return");
        EXPECT_THAT(dismiss(), StartsWith("CODEBASE ERROR"));
    }
    press("Return Return");
    EXPECT_THAT(stored({CARD::Name, CARD::An_Date}), ElementsAre("Baum|", "Bell|", "Bell|20950228", "Cole|"));
    EXPECT_EQ(text(ADDREDIT::Anniversary), "02/28/95");
}

TEST_F(AddressBook, AnEditLandsInItsOwnCardWhateverHappensMeanwhile) {
    WriteProfileString("intl", "iDate", "1");
    openWith({{"Baum"}, {.Name = "Bell", .Br_Date = "19600312"}, {"Cole"}});
    press("Down");
    fill(ADDREDIT::Address3, "Frankfurt");
    screenshot("address-international");
    // This falls on Baum's row while Bell is being edited. The editor stays with Bell, as the
    // stored cards and the name shown at the end confirm.
    click(list(), {50, 25});
    fill(ADDREDIT::Anniversary, "never");
    press("Return");
    InvalidateAllWindows();
    // Moves another view of the table to the last card while the message is up. A save that went
    // by a shared position would write into Cole.
    const TableView other(CardTable("CARD"));
    X4BOTTOM(other);
    EXPECT_EQ(dismiss(), "Caution: Invalid Date");
    type(" ");
    press("Return");
    EXPECT_THAT(stored({CARD::Name, CARD::O_Addr3, CARD::Br_Date}),
                ElementsAre("Baum||", "Bell|Frankfurt|19600312", "Cole||"));

    press("Return");
    type("Dropped");
    press("Esc");
    EXPECT_EQ(shownName(), "Bell");
}

TEST_F(AddressBook, ASaveThatWouldOverwriteAnotherCopysChangeSaysSoAndShowsTheCardAsItIsNow) {
    openWith({{"Baum"}, {.Name = "Bell, Ann", .Desig = "Manager"}, {"Cole"}});
    press("Down");
    click(ADDREDIT::Designation);
    press("End");
    type(" (A)");
    OtherCopy other("%CARD$");
    // Changes the field that is being edited here, after the editor has read it. The save is then
    // refused and the other copy's text replaces the one typed.
    other.change("Bell", CARD::Desig, "Manager (B)");
    press("Return");
    screenshot("address-changed-elsewhere");
    EXPECT_EQ(dismiss(), "Caution: Another user has changed this entry meanwhile. It is shown as it is now.");
    EXPECT_EQ(text(ADDREDIT::Designation), "Manager (B)");
    screenshot("address-as-it-is-now");
    EXPECT_EQ(focusedId(), ADDRESS::CardList);

    // A change to another field of the card is kept beside theirs.
    fill(ADDREDIT::Company, "Acme");
    other.change("Bell", CARD::O_Telno, "555-0100");
    press("Return");
    EXPECT_THAT(stored({CARD::Name, CARD::Co_Name, CARD::Desig, CARD::O_Telno}),
                ElementsAre("Baum|||", "Bell, Ann|Acme|Manager (B)|555-0100", "Cole|||"));
}

TEST_F(AddressBook, AWaitForACardThatAnotherCopyHoldsSaysSoAndCanBeGivenUpWithNothingWritten) {
    openWith({{.Name = "Bell", .Desig = "Manager"}, {"Cole"}});
    click(ADDREDIT::Designation);
    press("End");
    type(" (A)");
    OtherCopy other("%CARD$");
    // The other copy keeps hold of the card, so the save below has to wait for it.
    other.hold("Bell");
    press("Return");
    EXPECT_NE(caption(), "Please Wait") << "a short wait shows nothing";
    // A close and some keys given before the box appears must have no effect, either now or once
    // the wait is over.
    closeFrame(MainWindow);
    press("Space Return"); // Typed before the box is up, they are not meant for its Cancel.
    advance(std::chrono::seconds(1));
    ASSERT_EQ(caption(), "Please Wait");
    EXPECT_EQ(text(KVMSG::Text), "Another user is changing this entry of %CARD$.");
    screenshot("address-wait");
    click(ToolbarWindow[CMD_TO_DO_LISTS]);
    closeFrame(MainWindow);
    press("Esc");
    EXPECT_EQ(dismiss(), "CODEBASE ERROR: %CARD$.DFT was not changed: another user is changing the entry");
    EXPECT_EQ(text(ADDREDIT::Designation), "Manager (A)");
    // The typed text is still in the editor, so a single Return stores it as soon as the card is
    // free.
    other.letGo();
    EXPECT_THAT(stored({CARD::Desig}), ElementsAre("Manager", ""));

    press("Return");
    EXPECT_THAT(stored({CARD::Desig}), ElementsAre("Manager (A)", ""));
    EXPECT_TRUE(isRunning()) << "a close given during the wait is not kept";
    EXPECT_TRUE(IsWindowVisible((*this)[ADDRESS::CardList])) << "nor a click on the tool bar";
}

TEST_F(AddressBook, IsBrowsedByKeysAndByMouse) {
    // Twenty cards under B need two pages: 16 on the first, Baker 10 to 25, and four on the
    // second.
    for (int number = 10; number < 30; ++number)
        AddNamedCards("CARD", {Format("Baker %d", number)});
    openWith({{"Cole"}, {"\xC9mile"}});
    screenshot("address-list");
    struct Step {
        const char* keys;
        const char* name;
        const char* arrows;
    };
    // Up and Down go round within a page, so Up from Baker 10 gives Baker 25. PgUp keeps the row:
    // Baker 29 is fourth on its page and leads to Baker 13, the fourth on the first. Ctrl with a
    // page key changes the letter, and F3 switches to one run of all cards, whose second page ends
    // with \xC9mile.
    const Step steps[] = {
        {"Up", "Baker 25", ">"},      {"Down", "Baker 10", ">"},         {"PgUp", "Baker 10", ">"},
        {"PgDown", "Baker 26", "<"},  {"PgDown Up", "Baker 29", "<"},    {"PgUp", "Baker 13", ">"},
        {"Ctrl+PgDown", "Cole", ""},  {"Ctrl+PgUp", "Baker 10", ">"},    {"Ctrl+PgDown", "Cole", ""},
        {"Ctrl+PgDown Down", "", ""}, {"F3 PgDown Up", "\xC9mile", "<"}, {"F3", "Baker 10", ">"},
    };
    for (const auto& [keys, name, shownArrows] : steps) {
        press(keys);
        EXPECT_EQ(shownName(), name) << keys;
        EXPECT_EQ(arrows(), shownArrows) << keys;
    }

    const Rect client = GetClientRect(list());
    // The second press of the double click finds no further page, so the first card of the last
    // page is shown.
    doubleClick(list(), {sheetWidth() - 25, 9});
    EXPECT_EQ(shownName(), "Baker 26");
    click(list(), {25, 9});
    click(list(), {50, 60});
    EXPECT_EQ(shownName(), "Baker 11");
    // The lowest letter tab leads to the name that begins with an accented letter.
    click(list(), {client.width - 10, client.height - 5});
    EXPECT_EQ(shownName(), "\xC9mile");
    doubleClick(list(), {client.width - 10, 9});
    press("PgDown Up");
    EXPECT_EQ(shownName(), "\xC9mile") << "a double click on the toggle turns the one-run view on";
    doubleClick(list(), {50, 30});
    EXPECT_EQ(focusedId(), ADDREDIT::Name);
}

TEST_F(AddressBook, ShowsAnotherUsersChangesWhenTheListIsUncovered) {
    openWith(three);
    press("Down");
    ASSERT_EQ(shownName(), "Bell");
    {
        const TableView other(CardTable("CARD"));
        ASSERT_EQ(X4SEEK(other, "Bell"), R4SUCCESS);
        ASSERT_TRUE(DeleteRecord(other, D4RECNO(other)));
    }
    AddNamedCards("CARD", {"Bach"});
    InvalidateAllWindows();
    settle();
    // Bach now comes first, so the second row, where Bell was, holds Baum. The Up below shows that
    // the new card was read in as well.
    EXPECT_EQ(shownName(), "Baum");
    press("Up");
    EXPECT_EQ(shownName(), "Bach");
}

TEST_F(AddressBook, ACardDeletedElsewhereLeavesTheListWithOneMessageAndNoEngineBox) {
    const std::string changed = "Caution: The list was changed elsewhere; it has been read again.";
    // Before the second card goes, and then what would change it; what the user is told afterwards.
    const struct {
        // The keys pressed before the deletion choose the mode: "S" starts a selection, and an
        // empty string leaves the list as it opened. Marking or writing a note needs the lost card
        // and gives the message; deleting it gives none, since the card is gone already.
        const char* before;
        std::function<void()> change;
        std::string told;
    } cases[] = {{"S", [&] { press("Space"); }, changed},
                 {"S", [&] { press("Alt+N"); }, changed},
                 {"", [&] { press("D Return"); }, ""}};
    for (const auto& [before, change, told] : cases) {
        openWith(three);
        press(std::string("Down ") + before);
        ASSERT_EQ(shownName(), "Bell");
        const TableView cards(CardTable("CARD"));
        ASSERT_EQ(X4SEEK(cards, "Bell"), R4SUCCESS);
        DeleteElsewhere(CardTable("CARD"), D4RECNO(cards));
        change();
        EXPECT_EQ(message(), told) << before;
        if (!told.empty())
            dismiss();
        EXPECT_EQ(shownName(), "Baum") << before;
        // The main window's title means that no message box is left open.
        EXPECT_EQ(caption(), "Korvane for Windows ") << before;

        // Leaves the address book and empties the table, because the next round adds the same
        // three cards again.
        open(CMD_SETUP);
        for (const RecordNumber card : cards)
            ASSERT_TRUE(DeleteRecord(cards, card));
    }
}

TEST_F(AddressBook, AClickOnTheCardOnShowOrOnItsLetterShowsWhatAnotherCopyChanged) {
    openWith({{.Name = "Bell", .O_Telno = "555-0100"}, {"Cole"}});
    ASSERT_EQ(text(ADDREDIT::BusinessPhone), "555-0100");
    OtherCopy other("%CARD$");
    other.change("Bell", CARD::O_Telno, "555-0111");
    click(list(), {50, 25});
    EXPECT_EQ(text(ADDREDIT::BusinessPhone), "555-0111");

    other.change("Bell", CARD::O_Telno, "555-0122");
    // The middle of the second of 26 equal tabs, one and a half tabs or 3/52 of the height below
    // the title bar. In a list 278 pixels high that is 18 + 260 * 3 / 52 = 33.
    const int letterB = 18 + (GetClientRect(list()).height - 18) * 3 / 52;
    click(list(), {GetClientRect(list()).width - 3, letterB});
    EXPECT_EQ(text(ADDREDIT::BusinessPhone), "555-0122");
    EXPECT_EQ(shownName(), "Bell");
}

TEST_F(AddressBook, DeletesOneCardOrTheMarkedOnes) {
    openWith(three);
    // Esc gives up the first deletion, so Baum stays; the second one is confirmed and takes Bell.
    press("D Esc Down D Return");
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Baum", "Cole"));
    EXPECT_EQ(shownName(), "Baum");

    press("S");
    EXPECT_FALSE(isEnabled(ADDRESS::DeleteMarked));
    // Space marks Baum, while the two Returns mark Cole and unmark it again. In the names a star
    // stands for a mark.
    press("Space Ctrl+PgDown Return Return Ctrl+PgUp");
    screenshot("address-selection");
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Baum*", "Cole"));
    press("Alt+L Return");
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Cole"));
    EXPECT_FALSE(isSelecting());
    EXPECT_EQ(shownName(), "Cole");
}

TEST_F(AddressBook, SearchesAndKeepsANoteWrittenOnAResult) {
    openWith(three);
    press("E");
    type("ell");
    screenshot("address-search");
    press("Alt+C Return");
    EXPECT_EQ(dismiss(), "Caution: No Match");
    EXPECT_FALSE(isSelecting());

    press("E");
    // Finds Bell and Cole although the letter is typed as a capital, so Down goes to the second
    // result.
    type("L");
    press("Return Down Alt+N");
    EXPECT_EQ(caption(), "Cole");
    type("Owes a call");
    click(IDOK);
    EXPECT_EQ(text(ADDREDIT::SeeNote), "See Note");
    screenshot("address-results");
    endSession();
    // The note has reached the card in the book itself and not just the list of results, which is
    // gone when the session ends.
    EXPECT_THAT(stored({CARD::N_Pad, CARD::Mflg}), ElementsAre("|", "|N", "Owes a call|N"));
    EXPECT_FALSE(TableExists(CardSearchTable));
}

TEST_F(AddressBook, ExtractsIntoANewBookThenOpensItAndDeletesTheOld) {
    openWith(three);
    press("S Space Alt+T Space");
    type("../x");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: Invalid File Name");
    type("club");
    press("Return");
    // Baum, the marked card, has left the old book for the new one.
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Bell", "Cole"));

    press("Alt+F Down");
    screenshot("address-directory");
    EXPECT_THAT(rows(ADDRDIR::Books), ElementsAre("<< New File >>", "CLUB"));
    doubleClickRow(ADDRDIR::Books, 1);
    EXPECT_EQ(shownName(), "Baum");
    EXPECT_EQ(ReadParameterText(KVPARAM::CurrentBook), "CLUB");

    press("Alt+F Down Alt+D Return");
    // With the old book deleted no row is chosen, so there is nothing to open or delete.
    EXPECT_FALSE(isEnabled(IDOK) || isEnabled(ADDRDIR::Delete));
    EXPECT_THAT(FindFiles(DataPath("%CARD$.*")), IsEmpty());
}

TEST_F(AddressBook, ADamagedBookTakesNoCardsButCanBeLeftForAnother) {
    AddNamedCards("CLUB", {"Abel"});
    start();
    ASSERT_TRUE(WriteFile(DataPath("%CARD$.DFT"), "not a table"));
    open(CMD_ADDRESS_BOOK);
    EXPECT_THAT(dismiss(), StartsWith("CODEBASE ERROR"));
    EXPECT_FALSE(isEnabled(ADDRESS::Insert));

    // The first three keys open CLUB, the next three try to go back to the damaged book. That
    // fails, and Esc returns to CLUB, which is still open.
    press("Alt+F Down Return Alt+F Down Return");
    EXPECT_THAT(dismiss(), StartsWith("CODEBASE ERROR"));
    press("Esc");
    EXPECT_EQ(shownName(), "Abel");
}

TEST_F(AddressBook, AnExportThatIsRefusedOrFailsKeepsItsDialogAndTheOldFile) {
    ASSERT_TRUE(WriteFile(DataPath("OUT.SDF"), "old"));
    openWith(three);
    press("S Space Alt+X");
    type("out.sdf");
    screenshot("address-export");
    press("Return");
    EXPECT_EQ(dismiss(), "Error: Invalid File Name");
    click(EXPORT_ADDR::Sdf);
    press("Return");
    EXPECT_EQ(dismiss(IDCANCEL), "Caution: File Exists, Overwrite ?");
    {
        // The overwriting is agreed to, but the write fails; the old contents must survive it.
        const FailingDisk full;
        press("Return Return");
        EXPECT_EQ(dismiss(), "Error: Cannot Write File OUT.SDF");
    }
    EXPECT_EQ(ReadFile(DataPath("OUT.SDF")), "old");

    press("Return Return");
    // Only the marked card follows the line of headings, and each line ends in a carriage return
    // alone.
    EXPECT_THAT(ReadFile(DataPath("OUT.SDF")).value_or(""),
                testing::EndsWith("\"Greetings\"\r\"Baum\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r"));
    EXPECT_TRUE(isSelecting());
}

TEST_F(AddressBook, DialsTheChosenNumberOfTheCard) {
    ScriptedModem modem;
    ASSERT_TRUE(WriteParameters({{KVPARAM::ModemPort, 1}}));
    openWith(three);
    press("Down P");
    screenshot("address-dial");
    EXPECT_EQ(caption(), "Bell");
    // Chooses a number that this card does not have, so there is nothing to dial.
    press("Alt+O");
    EXPECT_FALSE(isEnabled(ADDRPHN_DIAL::Dial));
    press("Alt+H Return");
    // Dialling goes on after the keys are handled, so the test waits for the hang-up before
    // looking at what the modem heard.
    waitUntil([&] { return modem.heard().ends_with(modem.HangUp); });
    EXPECT_THAT(modem.heard(), testing::ContainsRegex("555-?0199"));
}

} // namespace
} // namespace kv::test
