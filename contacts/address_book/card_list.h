// The list of names with its title bar and letter tabs. It tells its parent LBN_SELCHANGE when it shows
// another card or page, and then BN_CLICKED or LBN_DBLCLK when that was a click on a card.
#pragma once

#include "contacts/model/card_pages.h"
#include "contacts/model/current_book.h"
#include "platform/window/window.h"

namespace kv::contacts {

void RegisterCardListClass();
/// Call it once the list has its size, which sets the page's length. Book and page must outlive the list.
void AttachCardList(Window list, const CurrentBook& book, CardPage& page, int rowHeight);

} // namespace kv::contacts
