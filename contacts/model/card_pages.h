// How the card list cuts a book into letters and pages. The tab "A" also keeps the names that sort before
// it, such as those that begin with a digit, and "Z" those that sort after it, such as accented ones.
#pragma once

#include "platform/engine/engine.h"

#include <string>
#include <vector>

namespace kv::contacts {

constexpr char FirstLetter = 'A';
constexpr char LastLetter = 'Z';

struct CardRow {
    RecordNumber record = 0;
    std::string name;
    bool marked = false;
};

struct CardPage {
    char CurrentLetter = FirstLetter;
    /// The whole book, without breaks between the letters.
    bool OneRunView = false;
    int LetterPage = 0;
    int CurrentRow = 0;
    int RowsPerPage = 1;

    // What FillCardRows found.
    std::vector<CardRow> rows;
    bool MorePages = false;

    /// Null on an empty page.
    const CardRow* current() const { return CurrentRow < std::ssize(rows) ? &rows[CurrentRow] : nullptr; }
};

// Each of these reads the page that it arrives at.

/// The highlight stays on a card, and a page that has lost its last card gives way to the one before.
void FillCardRows(CardPage& page, const FilterCursor& cards);
void TurnToLetter(CardPage& page, const FilterCursor& cards, char letter);
/// To the first letter from this one on that has cards, or else the first of all that has.
void ResetCardList(CardPage& page, const FilterCursor& cards, char from = FirstLetter);
void ToggleOneRunView(CardPage& page, const FilterCursor& cards);
/// To the card's letter and page, with the card highlighted.
void LocateCard(CardPage& page, const FilterCursor& cards, RecordNumber card);

} // namespace kv::contacts
