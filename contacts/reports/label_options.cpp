/*
 * Asks for a label form and an optional heading in a modal dialog. The LabelChoice lives in
 * OpenLabelOptions and is bound by reference, so what OK stores in it is still there when
 * DialogBox returns.
 */
#include "contacts/reports/label_options.h"

#include "resources/printing.h"
#include "shell/controls/layout.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace LABEL_PRINT;

struct LabelChoice {
    std::vector<LabelForm> forms = ListLabelForms();
    std::optional<LabelOptions> chosen;
};

bool InitLabelOptions(const LabelChoice& choice, Window dialog) {
    PlaceDialogInWorkArea(dialog);
    SetChecked(dialog[Standard]);
    // The rows must keep the order of forms, because AcceptLabelOptions uses the row number as an
    // index.
    for (const LabelForm& form : choice.forms)
        ListAdd(dialog[Forms], form.name);
    ListSelect(dialog[Forms], 0);
    return true;
}

void AcceptLabelOptions(LabelChoice& choice, Window dialog) {
    // With no row selected, chosen stays empty and the caller sees the same as after Cancel.
    if (const int form = ListSelection(dialog[Forms]); form != NoRow) {
        // The radio button decides and not the text: an empty heading still replaces the names,
        // and BuildLabelLines then drops it as a blank line.
        choice.chosen = {choice.forms.at(form), IsChecked(dialog[NonStandard])
                                                    ? std::optional(GetWindowText(dialog[Heading]))
                                                    : std::nullopt};
    }
    EndDialog(dialog, 1);
}

bool RunLabelOptionsCommand(LabelChoice& choice, Window dialog, int command) {
    switch (command) {
    case Standard:
    case NonStandard: ShowControls(dialog, {HeadingFrame, Heading}, command == NonStandard); return true;
    case IDOK: AcceptLabelOptions(choice, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool LabelOptionsDlgProc(LabelChoice& choice, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitLabelOptions(choice, dialog);
    case WM_COMMAND: return RunLabelOptionsCommand(choice, dialog, message.command());
    default: return false;
    }
}

} // namespace

std::optional<LabelOptions> OpenLabelOptions(Window owner) {
    LabelChoice choice;
    DialogBox(Dialog(), owner, std::bind_front(LabelOptionsDlgProc, std::ref(choice)));
    return choice.chosen;
}

} // namespace kv::contacts
