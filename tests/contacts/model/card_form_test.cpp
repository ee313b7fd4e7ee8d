/*
 * Follows a card from its stored record through the edit form and back. A CardEdit holds the form
 * as shown beside the form as typed, and SaveEditedCard uses the difference to decide which fields
 * to write and whether somebody else has changed them meanwhile. The date picture decides how
 * addresses and dates appear in the form. The remaining tests cover the checks made on names and
 * dates and the suggested greeting.
 */
#include "contacts/model/card_form.h"

#include "shell/data/fields.h"
#include "shell/support/dates.h"
#include "tests/support/cards.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::contacts {
namespace {

using testing::ElementsAre;

class CardFormTest : public testing::Test {
protected:
    // The first card added gets record 2; record 1 of a card table is not a card.
    static constexpr RecordNumber Weber = 2;

    CardFormTest() {
        test::AddCards("CARD", {{.Name = "Weber",
                                 .O_Addr3 = "D-60311 Frankfurt am Main, Altstadt",
                                 .O_Addr4 = "Federal Republic of Germany",
                                 .N_Pad = "Met at the fair",
                                 .Br_Date = "19600312",
                                 .An_Date = "19850601"}});
    }

    CardEdit editWeber() {
        // LoadCardRecord reads the record on which the view stands, so the view has to be moved
        // first.
        X4GO(cards, Weber);
        const CardForm form = MakeCardForm(LoadCardRecord(cards));
        return {Weber, form, form};
    }

    test::Installation installation;
    const TableView cards = ViewCards({"CARD"});
};

TEST_F(CardFormTest, WritesBackAsStoredWhatTheUserLeftAlone) {
    CardEdit edit = editWeber();
    edit.typed[FORM::Company] = "Weber KG";
    edit.typed[FORM::Anniversary] = "7/4/26";
    // The note changes behind the form's back. The user did not touch it, so the save must neither
    // refuse nor put the old note back.
    ASSERT_TRUE(StoreNote(cards, Weber, CARD::N_Pad, "Changed meanwhile"));
    // Takes the view off Weber, so the save has to find the record through the edit.
    D4GO_EOF(cards);

    EXPECT_EQ(SaveEditedCard(cards, edit).record, Weber);
    // The address would not survive being split into city, state and zip and joined again, so it
    // must remain byte for byte. The typed "7/4/26" is stored as 20260704.
    EXPECT_THAT(test::TableRows(CardTable("CARD"), {CARD::Co_Name, CARD::O_Addr3, CARD::O_Addr4, CARD::N_Pad,
                                                    CARD::Br_Date, CARD::An_Date}),
                ElementsAre("Weber KG|D-60311 Frankfurt am Main, Altstadt|Federal Republic of Germany|"
                            "Changed meanwhile|19600312|20260704"));
}

TEST_F(CardFormTest, WritesNothingOverAFieldThatWasChangedSinceItWasShown) {
    CardEdit edit = editWeber();
    edit.typed[FORM::Company] = "Weber KG";
    // This time both sides change the same field, so the save is refused and the other value
    // stays.
    ASSERT_TRUE(StoreFields(cards, Weber, {{CARD::Co_Name, std::string("Weber & Sohn")}}));
    D4GO_EOF(cards);

    const SavedCard saved = SaveEditedCard(cards, edit);
    EXPECT_TRUE(saved.changedElsewhere);
    EXPECT_FALSE(saved.record);
    EXPECT_THAT(test::TableRows(CardTable("CARD"), {CARD::Co_Name}), ElementsAre("Weber & Sohn"));
}

TEST_F(CardFormTest, StoresEitherLayoutOfTheAddress) {
    // An edit without a record number adds a new card.
    CardEdit us;
    us.typed[FORM::Name] = "  abel ";
    us.typed[FORM::City] = "San Luis Obispo";
    us.typed[FORM::Zip] = "93401-1234";
    us.typed[FORM::Country] = "USA";
    ASSERT_TRUE(SaveEditedCard(cards, us).record);

    // Must come before editWeber, because the form is filled according to the picture in force.
    SetDatePicture(1);
    CardEdit international = editWeber();
    EXPECT_EQ(international.shown[FORM::Birthday], "12.03.60");
    international.typed[FORM::Address3] = "Bonn";
    international.typed[FORM::Birthday] = " ";
    ASSERT_TRUE(SaveEditedCard(cards, international).record);

    // The name is trimmed and capitalised. The zip starts at column 21, after 15 letters of city
    // and six blanks, since no state was typed. The blank birthday clears the stored date.
    EXPECT_THAT(
        test::TableRows(CardTable("CARD"), {CARD::Name, CARD::O_Addr3, CARD::O_Addr4, CARD::Br_Date}),
        ElementsAre("Abel|San Luis Obispo      93401-1234|USA|", "Weber|Bonn|Federal Republic of Germany|"));
}

TEST_F(CardFormTest, FindsWhatMustBeCorrected) {
    for (const char* name : {"", "  ", "[x]", "_x", "~"})
        EXPECT_FALSE(IsValidCardName(name)) << name;
    for (const char* name : {" zed", "3M", "@home", "\xE9mile"})
        EXPECT_TRUE(IsValidCardName(name)) << name;

    CardEdit edit = editWeber();
    // A card does not duplicate itself. A new card does when its name matches apart from case and
    // trailing blanks, but a shared beginning is not enough.
    EXPECT_FALSE(AddsDuplicateName(cards, edit));
    EXPECT_TRUE(AddsDuplicateName(cards, {.typed = {"weber "}}));
    EXPECT_FALSE(AddsDuplicateName(cards, {.typed = {"Web"}}));

    // In turn: a day that does not exist, no year, the other date picture, a year of one digit,
    // and no date at all.
    for (const char* date : {"02/30/95", "3/12", "12.03.60", "03/12/6", "soon"}) {
        edit.typed[FORM::Anniversary] = date;
        EXPECT_EQ(FindInvalidDate(edit), FORM::Anniversary) << date;
    }
    // The anniversary is still wrong here; of two bad dates the birthday is reported.
    edit.typed[FORM::Birthday] = "13/01/60";
    EXPECT_EQ(FindInvalidDate(edit), FORM::Birthday);
}

TEST(SuggestGreeting, TakesTheFirstRealWord) {
    // "Jo" is passed over, as are "Al" and "Li" below, while "Ann" is long enough. The last case
    // is cut to 15 characters.
    EXPECT_EQ(SuggestGreeting("Dr ", "Jo Bell"), "Dr Bell");
    EXPECT_EQ(SuggestGreeting("", "Ann Bell"), "Ann");
    EXPECT_EQ(SuggestGreeting("Mr", "Al Li"), "");
    EXPECT_EQ(SuggestGreeting("Prof.", "Featherstonehaugh"), "Prof. Featherst");
}

} // namespace
} // namespace kv::contacts
