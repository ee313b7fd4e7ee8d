// The program's own message box, delete confirmation, note editor and one-line editor.
#pragma once

#include "platform/engine/engine.h"
#include "platform/window/dialog.h"

namespace kv {

enum class BoxButtons { Ok, OkCancel };

/// True for OK.
bool ShowMessageBox(Window owner, std::string_view text, std::string_view caption,
                    BoxButtons buttons = BoxButtons::Ok);
/// For a mistake of the user's.
void ShowCaution(Window owner, std::string_view text);
/// For a failure.
void ShowError(Window owner, std::string_view text);
bool ConfirmDelete(Window owner);
/// For an editor whose entry another user has changed since it was shown, in a part that the editor was to
/// change too. The editor then shows the entry as it is now, and writes nothing.
void ShowChangedElsewhere(Window owner);

/// Answers whether it stored the text. When it did not, the editor stays open, so nothing typed is lost.
using StoreText = std::function<bool(const std::string& text)>;

/// True once the note has been stored.
bool EditNoteDialog(Window owner, std::string_view title, std::string_view note, const StoreText& store);
/// The whole round trip for the memo field of a record.
bool EditRecordNote(Window owner, std::string_view title, const TableHandle& table, RecordNumber record,
                    int field);
/// Gives a dialog's system menu Cut, Copy and Paste for its note edit. Call it with every message.
bool HandleNoteMenu(Window dialog, const Message& message, int editId);

/// Edits a text of up to 20 characters; true once it has been stored.
bool EditStringDialog(Window owner, std::string_view caption, std::string_view text, const StoreText& store);

} // namespace kv
