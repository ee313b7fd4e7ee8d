// The book that the address book has open, with the selection or the search that is under way in it.
// A routine that answers false has told the user why.
#pragma once

#include "contacts/model/card_files.h"

#include <map>
#include <memory>

namespace kv::contacts {

struct CurrentBook {
    std::string CurrentBookName;
    std::unique_ptr<TableView> cards;
    ListMode mode = LIST_NORMAL;

    /// The marks themselves are in the book. Those of a selection or search lie within this range.
    int MarkedCount = 0;
    RecordNumber LowestMarked = 0;
    RecordNumber HighestMarked = 0;

    /// In LIST_SEARCH: copies of the cards found, and for each copy the card in the book.
    std::unique_ptr<TableView> results;
    std::map<RecordNumber, RecordNumber> origins;

    /// What the card list shows.
    const TableView& CurrentCardTable() const { return results ? *results : *cards; }
    CardSource source() const { return {CurrentBookName, mode}; }
};

enum class Transfer { Copy, Extract };

/// Opens the book that was open last. One that cannot be opened shows as empty.
CurrentBook OpenCardFile();
/// Creates the book if need be. After a failure the former book stays open.
[[nodiscard]] bool ChangeCurrentBook(CurrentBook& book, std::string_view name);
/// Ends any selection or search, and remembers the book for the next time.
void CloseCardFile(CurrentBook& book);

/// Takes a card of those shown. The note of a search result goes into the book as well.
[[nodiscard]] bool SaveCardNote(const CurrentBook& book, RecordNumber card, std::string_view note);

/// Afterwards just the wanted cards are marked. `isWanted` is asked about each while it is current.
[[nodiscard]] bool BeginSelection(CurrentBook& book, const std::function<bool(RecordNumber)>& isWanted = {});
/// Marks or unmarks a card of the book.
[[nodiscard]] bool SetCardMark(CurrentBook& book, RecordNumber card, bool marked);
/// Ends a selection or a search, and unmarks its cards.
void EndSelection(CurrentBook& book);

// These end the selection or search. After a failure the cards not yet done remain as a selection.
[[nodiscard]] bool DeleteMarkedCards(CurrentBook& book);
/// The target book is created if need be.
[[nodiscard]] bool CopyMarkedCards(CurrentBook& book, std::string_view target, Transfer transfer);

} // namespace kv::contacts
