/*
 * Finds, makes and removes the tables behind address books and walks their cards. A CardSource
 * decides which table ViewCards opens and through which filter, VisitCards steps through that
 * view, and LoadCardRecord turns the card it stands on into a value. Nothing is kept here between
 * calls.
 */
#include "contacts/model/card_files.h"

#include "contacts/model/us_address.h"
#include "platform/system/charset.h"
#include "platform/system/files.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/filters.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"

namespace kv::contacts {
namespace {

FilterAnswer KeepMarkedCards(const TableHandle& cards) {
    // The mark narrows the usual card filter and does not replace it: a marked card must still
    // pass CARDFILTERFUNC.
    return IsCardMarked(cards) ? CARDFILTERFUNC(cards, nullptr) : FILTER_SKIP;
}

} // namespace

std::string ReadCurrentBookName() {
    const std::string book = UpperCase(ReadParameterText(KVPARAM::CurrentBook));
    return !book.empty() && TableExists(CardTable(book)) ? book : std::string(DefaultBookName);
}

bool CheckNewBookName(std::string_view name) {
    const SharedTable table = CardTable(name);
    // The name is tested with an extension added, as a file will carry it, and a name already in
    // use is refused.
    return !IsBlank(name) && name.find_first_of("%$") == std::string_view::npos &&
           IsValidFileName(table.name + ".DFT") && !TableExists(table);
}

bool CreateCardFile(std::string_view book) {
    return TableExists(CardTable(book)) || CreateCatalogueTable(CardTable(book));
}

bool DeleteCardFileSet(std::string_view book) {
    return RemoveTableFiles(CardTable(book));
}

TableView ViewCards(const CardSource& source) {
    if (source.mode == LIST_SELECT)
        return TableView(CardTable(source.book), KeepMarkedCards);
    // The results of a search have a table of their own, so the book's name plays no part in that
    // mode.
    return {source.mode == LIST_SEARCH ? CardSearchTable : CardTable(source.book), CARDFILTERFUNC, nullptr};
}

bool VisitCards(const FilterCursor& cards, const std::function<bool()>& visit) {
    EngineResult position = X4TOP(cards);
    while (position == R4SUCCESS && visit())
        position = X4SKIP(cards);
    // When `visit` stops the walk, the position is still R4SUCCESS, and a failed read leaves
    // another code, so both answer false. An empty view is at its end from the start and answers
    // true.
    return position == R4EOF;
}

CardRecord LoadCardRecord(const TableHandle& cards) {
    const auto text = [&](CARD::Field field) { return FieldText(cards[field]); };
    // SplitUsAddress gets these two lines later and needs them at full width.
    const auto columns = [&](CARD::Field field) { return IsUsLayout() ? F4STR(cards[field]) : text(field); };
    return {.Name = text(CARD::Name),
            .Co_Name = text(CARD::Co_Name),
            .O_Addr1 = text(CARD::O_Addr1),
            .O_Addr2 = text(CARD::O_Addr2),
            .O_Addr3 = columns(CARD::O_Addr3),
            .O_Addr4 = columns(CARD::O_Addr4),
            .O_Telno = text(CARD::O_Telno),
            .O_RTelno = text(CARD::O_RTelno),
            .O_Fax = text(CARD::O_Fax),
            .O_Telex = text(CARD::O_Telex),
            .N_Pad = text(CARD::N_Pad),
            .Ref_Title = text(CARD::Ref_Title),
            .Desig = text(CARD::Desig),
            .Greet = text(CARD::Greet),
            .Br_Date = text(CARD::Br_Date),
            .An_Date = text(CARD::An_Date)};
}

bool IsCardMarked(const TableHandle& cards) {
    return F4CHAR(cards[CARD::Mflg]) == CardMark;
}

} // namespace kv::contacts
