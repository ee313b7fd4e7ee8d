/*
 * Turns a card into the texts of the editor and merges what was typed back into the card.
 * MakeCardForm fills the form, the checks for name, duplicate and dates look at the edit, and
 * SaveEditedCard then reads the card again, compares it with what was shown and writes it. A field
 * counts as changed when its typed text differs from its shown text, and that one test steers the
 * checks of dates, the search for conflicts and the merge.
 */
#include "contacts/model/card_form.h"

#include "contacts/model/us_address.h"
#include "platform/system/charset.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv::contacts {
namespace {

struct CardPart {
    FORM::Field field;
    std::string CardRecord::*text;
};

// The fields that one text of the card fills directly. Dates need converting and the US address
// parts share two lines, so they are handled apart.
constexpr CardPart TextParts[] = {
    {FORM::Name, &CardRecord::Name},
    {FORM::FormOfAddress, &CardRecord::Ref_Title},
    {FORM::Designation, &CardRecord::Desig},
    {FORM::Company, &CardRecord::Co_Name},
    {FORM::Address1, &CardRecord::O_Addr1},
    {FORM::Address2, &CardRecord::O_Addr2},
    {FORM::Address3, &CardRecord::O_Addr3},
    {FORM::Address4, &CardRecord::O_Addr4},
    {FORM::BusinessPhone, &CardRecord::O_Telno},
    {FORM::HomePhone, &CardRecord::O_RTelno},
    {FORM::Fax, &CardRecord::O_Fax},
    {FORM::OtherPhone, &CardRecord::O_Telex},
    {FORM::Greeting, &CardRecord::Greet},
};

constexpr CardPart DateParts[] = {
    {FORM::Birthday, &CardRecord::Br_Date},
    {FORM::Anniversary, &CardRecord::An_Date},
};

bool IsChanged(const CardEdit& edit, FORM::Field field) {
    // The shown text was trimmed when the form was made, so blanks typed at the end are no change.
    return TrimRight(edit.typed[field]) != edit.shown[field];
}

std::string StoredName(std::string_view typed) {
    std::string name = Trim(typed);
    if (!name.empty())
        name.front() = UpperCase(name.front());
    return name;
}

/// Nothing when there is no such day.
std::optional<std::string> StoredDate(std::string_view typed) {
    // An empty date is valid and clears the stored one. It must differ from nothing, which means
    // that the date is wrong.
    if (IsBlank(typed))
        return "";
    std::optional<std::string> date = ParseEnteredDate(typed);
    return date && IsValidDate(*date) ? date : std::nullopt;
}

/// Whether the card as it is now differs from the card as it was shown in a field that the edit changes.
bool ChangesWhatChangedElsewhere(const CardEdit& edit, const CardForm& now) {
    for (int field = 0; field < FORM::FieldCount; ++field) {
        const auto part = static_cast<FORM::Field>(field);
        // With a fax shown as "5", typed as "6" and now stored as "7", there is a conflict; if "5"
        // is still stored, there is none. A field that the edit leaves alone never conflicts,
        // whatever it holds now.
        if (IsChanged(edit, part) && now[field] != edit.shown[field])
            return true;
    }
    return false;
}

void ApplyChanges(const CardEdit& edit, CardRecord& card) {
    const CardForm& typed = edit.typed;
    for (const auto& [field, text] : TextParts) {
        if (IsChanged(edit, field))
            card.*text = field == FORM::Name ? StoredName(typed[field]) : typed[field];
    }
    for (const auto& [field, date] : DateParts) {
        // FindInvalidDate should have refused a wrong date before this. Should one arrive all the
        // same, the stored date stays. An unchanged date is not parsed back, which would lose the
        // century that the form does not show.
        if (IsChanged(edit, field))
            card.*date = StoredDate(typed[field]).value_or(card.*date);
    }
    // The three parts share one stored line, so a change to one rebuilds it from all three. While
    // none changes, the line keeps whatever stands between its columns.
    if (IsChanged(edit, FORM::City) || IsChanged(edit, FORM::State) || IsChanged(edit, FORM::Zip))
        card.O_Addr3 = JoinCityLine(typed[FORM::City], typed[FORM::State], typed[FORM::Zip]);
    if (IsChanged(edit, FORM::Country))
        card.O_Addr4 = typed[FORM::Country];
}

} // namespace

CardForm MakeCardForm(const CardRecord& card) {
    CardForm form;
    for (const auto& [field, text] : TextParts)
        form[field] = TrimRight(card.*text);
    for (const auto& [field, date] : DateParts)
        form[field] = TrimRight(DisplayDate(card.*date));
    const UsAddress address = SplitUsAddress(card.O_Addr3, card.O_Addr4);
    form[FORM::City] = address.city;
    form[FORM::State] = address.state;
    form[FORM::Zip] = address.zip;
    form[FORM::Country] = address.country;
    return form;
}

std::string SuggestGreeting(std::string_view formOfAddress, std::string_view name) {
    const std::string word = ExtractFirstLongWord(name);
    if (word.empty())
        return "";
    // The cut counts the form of address too: "Mr." and "Featherstonehaugh" give "Mr.
    // Featherston", 15 characters.
    return (IsBlank(formOfAddress) ? word : TrimRight(formOfAddress) + " " + word).substr(0, GreetingWidth);
}

bool IsValidCardName(std::string_view typed) {
    constexpr unsigned char FirstAccented = 128;
    const std::string name = StoredName(typed);
    if (name.empty())
        return false;
    const auto first = static_cast<unsigned char>(name.front());
    // StoredName has already raised a small first letter. Digits, capitals and accented letters
    // pass, while characters from '[' to 127 do not. Without the unsigned type, accented letters
    // could be negative and pass as small values.
    return first <= 'Z' || first >= FirstAccented;
}

bool AddsDuplicateName(const FilterCursor& cards, const CardEdit& edit) {
    const std::string name = StoredName(edit.typed[FORM::Name]);
    // A search for "Ann" may also stop at "Anna", so the name found is compared in full. Changing
    // an existing card is never reported, even when its new name is taken.
    return edit.record == 0 && X4SEEK(cards, name) == R4SUCCESS && FieldText(cards[CARD::Name]) == name;
}

std::optional<FORM::Field> FindInvalidDate(const CardEdit& edit) {
    for (const CardPart& part : DateParts) {
        // A date that was not touched is not tested, so an odd old one does not keep the rest of
        // the card from being saved.
        if (IsChanged(edit, part.field) && !StoredDate(edit.typed[part.field]))
            return part.field;
    }
    return std::nullopt;
}

SavedCard SaveEditedCard(const FilterCursor& cards, const CardEdit& edit) {
    const bool isNew = edit.record == 0;
    // The move locks the card, so nobody changes it between this reading and the write.
    if (!isNew && !GoToLiveRecord(cards, edit.record))
        return {};
    CardRecord card = isNew ? CardRecord() : LoadCardRecord(cards);
    // The card is put through the same form as the shown one, so that the two compare text for
    // text.
    if (!isNew && ChangesWhatChangedElsewhere(edit, MakeCardForm(card)))
        return {.changedElsewhere = true};
    ApplyChanges(edit, card);
    if (!WriteCardRecord(card, cards, isNew ? WriteMode::Append : WriteMode::Overwrite))
        return {};
    return {.record = D4RECNO(cards)};
}

} // namespace kv::contacts
