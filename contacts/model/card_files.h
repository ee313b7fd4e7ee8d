// Address books as files, and their cards as values. ListBookNames (shell/data/directory.h) lists the books.
#pragma once

#include "shell/data/records.h"
#include "shell/data/tables.h"

#include <functional>
#include <string>
#include <string_view>

namespace kv::contacts {

/// What Mflg holds while a card is selected or found.
constexpr char CardMark = 'Y';

enum ListMode {
    LIST_NORMAL, ///< Browsing and editing.
    LIST_SELECT, ///< Cards are picked by marking them.
    LIST_SEARCH, ///< The results of a search are shown.
};

/// The cards that a print or an export takes: a whole book, its marked cards, or those that a search found.
struct CardSource {
    std::string book;
    ListMode mode = LIST_NORMAL;
};

/// The book that was open last, or the default one when that is gone.
std::string ReadCurrentBookName();
/// Whether a new book can have this name.
bool CheckNewBookName(std::string_view name);
/// Makes an empty book, unless there is one of that name.
[[nodiscard]] bool CreateCardFile(std::string_view book);
/// The book must not be open.
[[nodiscard]] bool DeleteCardFileSet(std::string_view book);

/// In name order.
TableView ViewCards(const CardSource& source);
/// Visits the cards of a view, each current in its turn, for as long as `visit` answers true. False when
/// that stopped the walk or the table could not be read to its end.
[[nodiscard]] bool VisitCards(const FilterCursor& cards, const std::function<bool()>& visit);

/// The current card, without its mark. Texts lose their trailing blanks, except for the last two address
/// lines in the US layout, which keep their columns.
CardRecord LoadCardRecord(const TableHandle& cards);
bool IsCardMarked(const TableHandle& cards);

} // namespace kv::contacts
