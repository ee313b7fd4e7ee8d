/*
 * Searches the current book and shows the hits in a table of their own. SearchCards lets
 * BeginSelection walk the book, which marks each match while its number is noted, and
 * CreateResults then copies the noted cards. The copies are what the user sees; `origins` leads
 * from each copy back to its card.
 */
#include "contacts/model/card_search.h"

#include "contacts/model/us_address.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/filters.h"
#include "shell/data/writers.h"
#include "shell/support/text.h"

namespace kv::contacts {
namespace {

bool CardMatches(const TableHandle& cards, SearchKind kind, std::string_view text) {
    const auto holds = [&](CARD::Field field) { return ContainsNoCase(FieldText(cards[field]), text); };
    const auto address = [&] {
        // The split goes by columns, so it gets the lines untrimmed.
        return SplitUsAddress(F4STR(cards[CARD::O_Addr3]), F4STR(cards[CARD::O_Addr4]));
    };
    switch (kind) {
    case SearchKind::Name: return holds(CARD::Name) || holds(CARD::Desig);
    case SearchKind::Company: return holds(CARD::Co_Name);
    case SearchKind::Address:
        // In the US layout the last two lines hold city, state, zip and country, which have kinds
        // of their own.
        return holds(CARD::O_Addr1) || holds(CARD::O_Addr2) ||
               (!IsUsLayout() && (holds(CARD::O_Addr3) || holds(CARD::O_Addr4)));
    case SearchKind::Note: return holds(CARD::N_Pad);
    case SearchKind::City: return ContainsNoCase(address().city, text);
    case SearchKind::State: return ContainsNoCase(address().state, text);
    case SearchKind::Zip: return ContainsNoCase(address().zip, text);
    case SearchKind::Country: return ContainsNoCase(address().country, text);
    }
    return false;
}

bool CreateResults(CurrentBook& book, const std::vector<RecordNumber>& found) {
    // What an earlier run left under this name may be a birthday list.
    RemoveTableFiles(CardSearchTable);
    if (!CreateTable(CardSearchTable, LayoutOf(CardTable(book.CurrentBookName))))
        return false;
    book.results = std::make_unique<TableView>(CardSearchTable, CARDFILTERFUNC, nullptr);
    for (const RecordNumber card : found) {
        if (!GoToLiveRecord(*book.cards, card) ||
            !WriteCardRecord(LoadCardRecord(*book.cards), *book.results, WriteMode::Append))
            return false;
        // Record numbers differ between the two tables: if cards 12 and 40 are found, copy 1 leads
        // to 12 and copy 2 to 40. SaveCardNote needs this to write a note to both.
        book.origins[D4RECNO(*book.results)] = card;
    }
    // Set last, so that SearchCards can tell by the mode whether the results are complete.
    book.mode = LIST_SEARCH;
    return true;
}

} // namespace

std::optional<int> SearchCards(CurrentBook& book, SearchKind kind, std::string_view text) {
    std::vector<RecordNumber> found;
    const auto noteMatch = [&](RecordNumber card) {
        const bool matches = CardMatches(*book.cards, kind, text);
        if (matches)
            found.push_back(card);
        return matches;
    };
    const bool searched = BeginSelection(book, noteMatch) && (found.empty() || CreateResults(book, found));
    // This covers a failure and a search without hits. It also takes back the marks and drops
    // half-made results.
    if (book.mode != LIST_SEARCH)
        EndSelection(book);
    // No hits answer 0, which is not the same as nothing.
    return searched ? std::optional(book.MarkedCount) : std::nullopt;
}

} // namespace kv::contacts
