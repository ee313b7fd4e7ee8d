/*
 * Opens, changes and closes the current address book and keeps its selection. Marks are stored in
 * the cards themselves, while CurrentBook holds their count and the range of record numbers in
 * which they lie, so that later walks need not read the whole book. A search adds a results table
 * on top; dropping it leaves an ordinary selection, on which deleting and copying then work.
 * EndSelection clears marks, count and range together.
 */
#include "contacts/model/current_book.h"

#include "platform/system/charset.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/filters.h"
#include "shell/data/parameters.h"
#include "shell/data/writers.h"
#include "shell/support/text.h"

#include <algorithm>

namespace kv::contacts {
namespace {

constexpr char NoCardMark = 'N';

std::unique_ptr<TableView> OpenBook(std::string_view name) {
    auto cards = std::make_unique<TableView>(CardTable(name), CARDFILTERFUNC, nullptr);
    AddDeletedBlankIfEmpty(*cards);
    return cards;
}

bool RememberBook(const std::string& name) {
    return WriteParameters({{KVPARAM::CurrentBook, name}});
}

/// Visits the live cards between two records, each current in its turn.
bool VisitRecords(const TableView& cards, RecordNumber first, RecordNumber last,
                  const std::function<bool(RecordNumber)>& visit) {
    // Goes by record number and not by name, so writing to a card cannot shift the walk. Records
    // count from 1, but LowestMarked is 0 when nothing is selected.
    for (RecordNumber card = std::max(first, 1); card <= last; ++card) {
        const EngineResult position = X4GO(cards, card);
        // A record that is neither reached nor an error is passed over, and the walk goes on.
        if (position == R4ERROR || (position == R4SUCCESS && !visit(card)))
            return false;
    }
    return true;
}

bool VisitMarkedCards(const CurrentBook& book, const std::function<bool(RecordNumber)>& visit) {
    // An unmarked card inside the range answers true, because false would end the walk.
    return VisitRecords(*book.cards, book.LowestMarked, book.HighestMarked,
                        [&](RecordNumber card) { return !IsCardMarked(*book.cards) || visit(card); });
}

bool UnmarkCurrentCard(const TableView& cards) {
    return WriteFields(cards, WriteMode::Overwrite, {{CARD::Mflg, NoCardMark}});
}

void UnmarkAllCards(const CurrentBook& book) {
    VisitMarkedCards(book, [&](RecordNumber) { return UnmarkCurrentCard(*book.cards); });
}

/// What remains of a search is a selection of the cards it found.
void DropSearchResults(CurrentBook& book) {
    if (!book.results)
        return;
    // The view must close before its files are removed.
    book.results.reset();
    book.origins.clear();
    book.mode = LIST_SELECT;
    RemoveTableFiles(CardSearchTable);
}

bool DeleteMarkedCard(CurrentBook& book, RecordNumber card) {
    if (!DeleteRecord(*book.cards, card))
        return false;
    book.MarkedCount = std::max(book.MarkedCount - 1, 0);
    return true;
}

} // namespace

CurrentBook OpenCardFile() {
    CurrentBook book{.CurrentBookName = ReadCurrentBookName()};
    static_cast<void>(CreateCardFile(book.CurrentBookName)); // Without its file the book shows as empty.
    book.cards = OpenBook(book.CurrentBookName);
    return book;
}

bool ChangeCurrentBook(CurrentBook& book, std::string_view name) {
    if (!CreateCardFile(name))
        return false;
    // The new book is made ready apart, so the old one stays open and unchanged if opening or
    // remembering fails.
    CurrentBook next{.CurrentBookName = UpperCase(TrimRight(name)), .cards = OpenBook(name)};
    if (!*next.cards || !RememberBook(next.CurrentBookName))
        return false;
    book = std::move(next);
    return true;
}

void CloseCardFile(CurrentBook& book) {
    // Must come while the cards are still open, since the marks are cleared in them.
    EndSelection(book);
    RememberBook(book.CurrentBookName);
    book.cards.reset();
    RemoveTableFiles(CardSearchTable);
}

bool SaveCardNote(const CurrentBook& book, RecordNumber card, std::string_view note) {
    const auto origin = book.origins.find(card);
    // During a search the number given belongs to the copy, and the note goes to the book's own
    // card first. If that fails, the copy is not changed either. Outside a search `origins` is
    // empty and only the write below is made.
    if (origin != book.origins.end() && !StoreNote(*book.cards, origin->second, CARD::N_Pad, note))
        return false;
    return StoreNote(book.CurrentCardTable(), card, CARD::N_Pad, note);
}

bool BeginSelection(CurrentBook& book, const std::function<bool(RecordNumber)>& isWanted) {
    const TableView& cards = *book.cards;
    book.mode = LIST_SELECT;
    // Starts at the top so that the first mark can lower it: in a book of 50, marking 12 and 40
    // leaves the range 12 to 40. The count and HighestMarked are not reset here, so they must be
    // 0, as EndSelection leaves them.
    book.LowestMarked = D4RECCOUNT(cards);
    const bool begun = VisitRecords(cards, 1, D4RECCOUNT(cards), [&](RecordNumber card) {
        // Without `isWanted` the selection begins with no card marked.
        if (isWanted && isWanted(card))
            return SetCardMark(book, card, true);
        // A run that was killed in the middle of a selection has left its marks behind.
        return !IsCardMarked(cards) || UnmarkCurrentCard(cards);
    });
    if (!begun)
        EndSelection(book);
    return begun;
}

bool SetCardMark(CurrentBook& book, RecordNumber card, bool marked) {
    if (!StoreFields(*book.cards, card, {{CARD::Mflg, marked ? CardMark : NoCardMark}}))
        return false;
    // The count moves by one without looking at the old mark, so a call must really change the
    // mark. The range never shrinks when a mark is taken away; it may be too wide but not too
    // narrow.
    book.MarkedCount = std::max(book.MarkedCount + (marked ? 1 : -1), 0);
    book.LowestMarked = std::min(book.LowestMarked, card);
    book.HighestMarked = std::max(book.HighestMarked, card);
    return true;
}

void EndSelection(CurrentBook& book) {
    DropSearchResults(book);
    // Needs the range, which is therefore reset last. After all marked cards were deleted the
    // count is 0 and there is nothing to walk.
    if (book.MarkedCount > 0)
        UnmarkAllCards(book);
    book.mode = LIST_NORMAL;
    book.MarkedCount = book.LowestMarked = book.HighestMarked = 0;
}

bool DeleteMarkedCards(CurrentBook& book) {
    DropSearchResults(book);
    // If one card cannot be deleted, the walk stops, and the rest stay marked and selected.
    if (!VisitMarkedCards(book, [&](RecordNumber card) { return DeleteMarkedCard(book, card); }))
        return false;
    EndSelection(book);
    return true;
}

bool CopyMarkedCards(CurrentBook& book, std::string_view target, Transfer transfer) {
    if (!CreateCardFile(target))
        return false;
    const TableView copies = ViewCards({std::string(target)});
    if (!copies)
        return false;
    DropSearchResults(book);

    std::vector<RecordNumber> copied;
    const bool allCopied = VisitMarkedCards(book, [&](RecordNumber card) {
        // A failed copy ends the walk, but the copies made so far stand, and their cards are still
        // released below.
        if (!WriteCardRecord(LoadCardRecord(*book.cards), copies, WriteMode::Append))
            return false;
        copied.push_back(card);
        return true;
    });
    // No card goes before its copy would survive a power cut.
    if (D4SYNC(CodeBaseSettings) != R4SUCCESS)
        return false;
    // Just the cards that were copied are deleted or unmarked. After a partial failure those left
    // are still marked, so another attempt does not copy the finished ones twice.
    const bool allReleased = std::all_of(copied.begin(), copied.end(), [&](RecordNumber card) {
        return transfer == Transfer::Extract ? DeleteMarkedCard(book, card) : SetCardMark(book, card, false);
    });
    if (!allCopied || !allReleased)
        return false;
    EndSelection(book);
    return true;
}

} // namespace kv::contacts
