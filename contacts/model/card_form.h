// A card as the editor shows it, and the way back from what was typed to the book.
#pragma once

#include "contacts/model/card_files.h"

#include <array>
#include <optional>

namespace kv::contacts {

namespace FORM {
/// Address3 and Address4 belong to the international layout, City to Country to the US layout.
enum Field {
    Name,
    FormOfAddress,
    Designation,
    Company,
    Address1,
    Address2,
    Address3,
    Address4,
    City,
    State,
    Zip,
    Country,
    BusinessPhone,
    HomePhone,
    Fax,
    OtherPhone,
    Greeting,
    Birthday,
    Anniversary,
    FieldCount,
};
} // namespace FORM

constexpr int GreetingWidth = 15;

using CardForm = std::array<std::string, FORM::FieldCount>;

/// A card on its way through the editor.
struct CardEdit {
    RecordNumber record = 0; ///< 0 for a new card.
    /// Only what differs between these two is written. The form shows less than a card holds: no century,
    /// and nothing between the US columns.
    CardForm shown;
    CardForm typed;
};

/// Fills the fields of both layouts.
CardForm MakeCardForm(const CardRecord& card);
/// Empty when the name has no word to greet by.
std::string SuggestGreeting(std::string_view formOfAddress, std::string_view name);

bool IsValidCardName(std::string_view typed);
/// Whether the edit would add a second card of a name.
bool AddsDuplicateName(const FilterCursor& cards, const CardEdit& edit);
std::optional<FORM::Field> FindInvalidDate(const CardEdit& edit);

struct SavedCard {
    /// Nothing after a failure, which has been reported, or when the card was changed elsewhere.
    std::optional<RecordNumber> record;
    /// Another user has changed a field of the card since it was shown, and the edit changes it too. Nothing
    /// was written: the user would otherwise overwrite that change without having seen it.
    bool changedElsewhere = false;
};

/// Takes an edit with a valid name and dates. What the edit left alone is written as the card holds it now,
/// so that changes of other users to other fields stay.
SavedCard SaveEditedCard(const FilterCursor& cards, const CardEdit& edit);

} // namespace kv::contacts
