/*
 * Fills and reads address books for tests, straight through the table layer. A failed write
 * throws, so a test stops at its setup instead of failing later for a misleading reason.
 */
#include "tests/support/cards.h"

#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/writers.h"

#include <stdexcept>

namespace kv::test {

void AddCards(std::string_view book, const std::vector<CardRecord>& cards) {
    // An existing book is kept, so repeated calls add to it.
    if (!TableExists(CardTable(book)) && !CreateCatalogueTable(CardTable(book)))
        throw std::runtime_error("cannot create the book");
    const TableView view(CardTable(book));
    for (const CardRecord& card : cards) {
        if (!WriteCardRecord(card, view, WriteMode::Append))
            throw std::runtime_error("cannot add " + card.Name);
    }
}

void AddNamedCards(std::string_view book, const std::vector<std::string>& names) {
    std::vector<CardRecord> cards;
    for (const std::string& name : names)
        cards.push_back({name});
    AddCards(book, cards);
}

std::vector<std::string> CardNames(std::string_view book) {
    const TableView view(CardTable(book));
    std::vector<std::string> names;
    // The loop moves the view itself from record to record; the fields are read from there, not
    // from the loop variable.
    for ([[maybe_unused]] const RecordNumber card : view)
        names.push_back(FieldText(view[CARD::Name]) + (F4CHAR(view[CARD::Mflg]) == 'Y' ? "*" : ""));
    return names;
}

} // namespace kv::test
