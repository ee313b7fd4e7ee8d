/*
 * Shows a card in a child dialog, keeps track of whether it is being edited, and saves it.
 * ShowCardInEditor stores the card as shown, and what the user types is later read from the
 * controls on top of that copy. Whether an edit is running is kept in the enabled state of the OK
 * button alone. The parent learns of the beginning and the end by messages, sent after that state
 * has changed, because it asks for the state while handling them.
 */
#include "contacts/address_book/card_editor.h"

#include "contacts/model/card_form.h"
#include "contacts/model/us_address.h"
#include "resources/address_book.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/data/parameters.h"

namespace kv::contacts {
namespace {

// FieldOf finds a control by adding the field to the first id, so ids and form fields must run in
// the same order.
static_assert(ADDREDIT::Anniversary - ADDREDIT::Name == FORM::Anniversary, "The controls follow the form");

Window FieldOf(Window editor, int field) {
    return editor[ADDREDIT::Name + field];
}

void SetEditing(Window editor, bool editing) {
    EnableControls(editor, {IDOK, IDCANCEL}, editing);
}

void BeginEdit(Window editor) {
    // Moving from field to field sends EN_SETFOCUS again; just the first one begins an edit.
    if (IsEditingCard(editor))
        return;
    SetEditing(editor, true);
    SendMessage(GetParent(editor), {WM_CARDEDIT_BEGUN});
}

void EndEdit(Window editor, RecordNumber addedCard) {
    SetEditing(editor, false);
    SendMessage(GetParent(editor), {WM_CARDEDIT_ENDED, addedCard});
}

/// The fields of the other address layout count as left alone.
CardEdit ReadEdit(Window editor) {
    CardEdit edit = WindowData<CardEdit>(editor);
    for (int field = 0; field < FORM::FieldCount; ++field) {
        if (const Window control = FieldOf(editor, field))
            edit.typed[field] = GetWindowText(control);
    }
    return edit;
}

void FillInGreeting(Window editor) {
    // A greeting is suggested for a new card that has none. The check for a running edit matters
    // because the focus can also leave the field as the edit ends.
    const CardEdit edit = ReadEdit(editor);
    if (IsEditingCard(editor) && edit.record == 0 && edit.typed[FORM::Greeting].empty())
        SetWindowText(editor[ADDREDIT::Greeting],
                      SuggestGreeting(edit.typed[FORM::FormOfAddress], edit.typed[FORM::Name]));
}

/// Talks over with the user what stands in the way of saving, and answers the field to return to.
std::optional<FORM::Field> CheckEdit(Window editor, const TableView& cards, const CardEdit& edit) {
    // The first problem found is the one reported, the name before the dates. Accepting a
    // duplicate goes on to the date check; declining it returns to the name.
    if (!IsValidCardName(edit.typed[FORM::Name])) {
        ShowError(editor, "Invalid Name");
        return FORM::Name;
    }
    if (AddsDuplicateName(cards, edit) &&
        !ShowMessageBox(editor, "Duplicate Name - Continue ", "Caution", BoxButtons::OkCancel))
        return FORM::Name;
    const std::optional<FORM::Field> date = FindInvalidDate(edit);
    if (date)
        ShowCaution(editor, "Invalid Date");
    return date;
}

void SaveCard(Window editor, const TableView& cards) {
    const CardEdit edit = ReadEdit(editor);
    if (const std::optional<FORM::Field> field = CheckEdit(editor, cards, edit)) {
        FocusAndSelect(FieldOf(editor, *field));
        return;
    }
    const SavedCard saved = SaveEditedCard(cards, edit);
    // A save that neither stored a record nor met a change from elsewhere leaves the edit running
    // with the typed text. The parent gets the record number of a new card; a changed card reports
    // 0.
    if (saved.changedElsewhere)
        ShowChangedElsewhere(editor);
    // The list then shows the card again, as it is now.
    if (saved.record || saved.changedElsewhere)
        EndEdit(editor, saved.record && edit.record == 0 ? *saved.record : 0);
}

/// An edit begins only when a field gets the focus.
bool InitCardEditor(Window editor) {
    SetEditing(editor, false);
    return true;
}

bool RunCardEditorCommand(const CurrentBook& book, Window editor, const Message& message) {
    if (message.command() == IDOK)
        SaveCard(editor, *book.cards);
    else if (message.command() == IDCANCEL)
        EndEdit(editor, 0);
    else if (message.notification() == EN_SETFOCUS)
        BeginEdit(editor);
    else if (message.notification() == EN_KILLFOCUS && message.command() == ADDREDIT::FormOfAddress)
        FillInGreeting(editor);
    return true;
}

bool CardEditorDlgProc(const CurrentBook& book, Window editor, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitCardEditor(editor);
    case WM_COMMAND: return RunCardEditorCommand(book, editor, message);
    default: return false;
    }
}

} // namespace

Window OpenCardEditor(Window parent, Size size, const CurrentBook& book) {
    // The book is held by reference, so OK saves into the table that is current at that moment.
    return CreateDialog(ADDREDIT::Dialog(size, IsUsLayout(), ReadParameterChar(KVPARAM::OtherPhoneKind)),
                        parent, std::bind_front(CardEditorDlgProc, std::cref(book)));
}

void ShowCardInEditor(Window editor, RecordNumber record, const CardRecord& card) {
    const CardForm form = MakeCardForm(card);
    // Both forms start alike. ReadEdit works on a copy and replaces the typed one there, so the
    // other still tells what was shown.
    WindowData<CardEdit>(editor) = {record, form, form};
    for (int field = 0; field < FORM::FieldCount; ++field)
        SetWindowText(FieldOf(editor, field), form[field]);
    SetWindowText(editor[ADDREDIT::SeeNote], card.Name.empty() || card.N_Pad.empty() ? "" : "See Note");
}

void EditShownCard(Window editor) {
    // The editor may be disabled, as on an empty page, and could not take the focus that begins
    // the edit.
    EnableWindow(editor, true);
    FocusAndSelect(editor[ADDREDIT::Name]);
}

bool IsEditingCard(Window editor) {
    return IsWindowEnabled(editor[IDOK]);
}

} // namespace kv::contacts
