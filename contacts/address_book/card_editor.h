// The card beside the list. An edit begins when one of its fields gets the focus, and ends with OK or Cancel.
#pragma once

#include "contacts/model/current_book.h"
#include "platform/window/window.h"

namespace kv::contacts {

/// To the editor's parent.
constexpr MessageId WM_CARDEDIT_BEGUN = WM_USER + 30;
/// wParam is the record of the card that was added, or else 0.
constexpr MessageId WM_CARDEDIT_ENDED = WM_USER + 31;

/// The book must outlive the editor.
Window OpenCardEditor(Window parent, Size size, const CurrentBook& book);
/// Record 0 stands for a new card.
void ShowCardInEditor(Window editor, RecordNumber record, const CardRecord& card);
/// Begins an edit in the name field.
void EditShownCard(Window editor);
bool IsEditingCard(Window editor);

} // namespace kv::contacts
