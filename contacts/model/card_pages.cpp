/*
 * Cuts the cards of a cursor, which run in name order, into letters and pages and reads the page
 * that is wanted. The functions set the letter, page and row in CardPage, and ReadRows then moves
 * the cursor there, gathers the rows and corrects the highlight. The cursor is shared and is left
 * wherever the reading ended.
 */
#include "contacts/model/card_pages.h"

#include "contacts/model/card_files.h"
#include "shell/data/fields.h"

#include <algorithm>

namespace kv::contacts {
namespace {

char LetterTabOfCard(const FilterCursor& cards) {
    const auto first = static_cast<unsigned char>(F4CHAR(cards[CARD::Name]));
    // A name that begins with '7' goes to "A". The unsigned value puts accented letters above 'Z';
    // as negative numbers they would land in "A" too.
    return static_cast<char>(std::clamp<int>(first, FirstLetter, LastLetter));
}

void GoToLetter(const FilterCursor& cards, char letter) {
    // A search for "A" would pass over the names that sort before it, which belong to this tab as
    // well.
    if (letter == FirstLetter)
        X4TOP(cards);
    else
        X4SEEK(cards, std::string(1, letter));
}

bool IsInRun(const CardPage& page, const FilterCursor& cards) {
    return !D4EOF(cards) && (page.OneRunView || LetterTabOfCard(cards) == page.CurrentLetter);
}

void ReadRows(CardPage& page, const FilterCursor& cards) {
    // Gathered apart: the page may be painted while a move waits for a lock.
    std::vector<CardRow> rows;
    GoToLetter(cards, page.OneRunView ? FirstLetter : page.CurrentLetter);
    // With 20 rows to a page, page 2 begins 40 cards after the start of the run.
    X4SKIP(cards, page.RowsPerPage * page.LetterPage);
    for (; IsInRun(page, cards) && std::ssize(rows) < page.RowsPerPage; X4SKIP(cards))
        rows.push_back({D4RECNO(cards), FieldText(cards[CARD::Name]), IsCardMarked(cards)});
    // The cursor now stands on the first card after the page, so if that is still in the run,
    // another page follows.
    page.MorePages = IsInRun(page, cards);
    // An empty page gives -1 here, which is raised to 0.
    page.CurrentRow = std::max(std::min<int>(page.CurrentRow, std::ssize(rows) - 1), 0);
    page.rows = std::move(rows);
}

void StartRunAt(CardPage& page, const FilterCursor& cards, char letter) {
    page.CurrentLetter = letter;
    page.LetterPage = page.CurrentRow = 0;
    ReadRows(page, cards);
}

} // namespace

void FillCardRows(CardPage& page, const FilterCursor& cards) {
    ReadRows(page, cards);
    while (page.rows.empty() && page.LetterPage > 0) {
        --page.LetterPage;
        // The last row of a full page; ReadRows lowers it if the page holds fewer.
        page.CurrentRow = page.RowsPerPage - 1;
        ReadRows(page, cards);
    }
}

void TurnToLetter(CardPage& page, const FilterCursor& cards, char letter) {
    page.OneRunView = false;
    StartRunAt(page, cards, letter);
}

void ResetCardList(CardPage& page, const FilterCursor& cards, char from) {
    GoToLetter(cards, from);
    if (D4EOF(cards))
        X4TOP(cards);
    // Still at the end after going to the top means that no card is there, so the letter asked for
    // stays.
    StartRunAt(page, cards, D4EOF(cards) ? from : LetterTabOfCard(cards));
}

void ToggleOneRunView(CardPage& page, const FilterCursor& cards) {
    page.OneRunView = !page.OneRunView;
    if (page.OneRunView)
        StartRunAt(page, cards, FirstLetter);
    else
        ResetCardList(page, cards);
}

void LocateCard(CardPage& page, const FilterCursor& cards, RecordNumber card) {
    X4GO(cards, card);
    page.CurrentLetter = LetterTabOfCard(cards);
    // Must be off before the count below, because IsInRun would otherwise run on past the letter.
    page.OneRunView = false;
    int position = 0;
    for (GoToLetter(cards, page.CurrentLetter); IsInRun(page, cards) && D4RECNO(cards) != card; X4SKIP(cards))
        ++position;
    // 45 cards before it, at 20 to a page, put the card on page 2 in row 5. If the card is not
    // met, the position is the length of the run, and FillCardRows steps back to its last page.
    page.LetterPage = position / page.RowsPerPage;
    page.CurrentRow = position % page.RowsPerPage;
    FillCardRows(page, cards);
}

} // namespace kv::contacts
