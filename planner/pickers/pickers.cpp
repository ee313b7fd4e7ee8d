/*
 * Runs two modal pick lists, for tasks and for follow-ups, through one dialog procedure. Each
 * opener describes its dialog in a Picker: the control ids and the function that reads the offers
 * for a radio button. Choosing a radio button reads the offers anew and refills the list, whose
 * rows refer to them by index for drawing and for taking. The chosen appointment travels back in
 * the Picker, not in the dialog's result code.
 */
#include "planner/pickers/pickers.h"

#include "planner/model/follow_ups.h"
#include "planner/model/tasks.h"
#include "resources/pickers.h"
#include "shell/controls/ruled_list.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace PICKER;

struct Offer {
    AppointmentDetails appointment;
    // Set for tasks only; its presence also tells DrawOffer to show a status column.
    std::optional<std::string> status;
    std::string dueDate;
};

struct Picker {
    int list;
    // The radio ids from first to last, both included, must follow each other, as RunPickerCommand
    // tests for the range.
    int firstRadio;
    int lastRadio;
    int startRadio;
    /// What is on offer while that radio button is chosen.
    std::vector<Offer> (*listOffers)(int radio);

    /// Each row's data is its place among these.
    std::vector<Offer> offers;
    // Stays empty unless TakeForSlot fills it, which is how Cancel yields nothing.
    std::optional<AppointmentDetails> taken;
};

std::vector<Offer> OfferTasks(int radio) {
    // This flag outlives the dialog: the to-do sheet's tab reads it too.
    NowListShown = radio == APPTODO::Now;
    const TableView tasks(ToDoTable(ShownToDoList()));
    std::vector<Offer> offers;
    for (X4TOP(tasks); !D4EOF(tasks); X4SKIP(tasks)) {
        if (const TaskItem task = LoadTaskItem(tasks); !IsDone(task))
            offers.push_back(
                {{task.description, NoRepeat, ToDoCategory, task.note}, task.status, task.dueDate});
    }
    return offers;
}

std::vector<Offer> OfferFollowUps(int radio) {
    // The category is the distance from the first radio button of that kind: People gives 0, the
    // next id 1. The view gets the filter's address, so the filter must be declared before it and
    // live longer.
    const FollowUpFilter filter{.category = radio == APPFOLLOW::All ? AllFollowUpCategories
                                                                    : radio - APPFOLLOW::People};
    const TableView items(FollowUpTable, FUFILTERFUNC, &filter);
    std::vector<Offer> offers;
    for (X4TOP(items); !D4EOF(items); X4SKIP(items)) {
        // The empty braces leave the status unset.
        if (const FollowUpItem item = LoadFollowUpItem(items); HasDueDate(item))
            offers.push_back({{item.title, NoRepeat, FollowUpCategory, item.note}, {}, item.dueDate});
    }
    return offers;
}

void EnableSelect(const Picker& picker, Window dialog) {
    EnableWindow(dialog[Select], SelectedItem(dialog[picker.list]).has_value());
}

void FillPicker(Picker& picker, Window dialog, int radio) {
    const WaitCursor hourglass;
    const Window list = dialog[picker.list];
    SetChecked(dialog[radio]);
    // The rows go before the offers are replaced, so that no row is left with an index into the
    // old ones.
    ListClear(list);
    picker.offers = picker.listOffers(radio);
    for (const Offer& offer : picker.offers)
        ListAdd(list, offer.appointment.description, ListCount(list));
    // Has to follow the loop, where the row count before each addition serves as the index of the
    // offer.
    PadListWithBlankRows(list);
    ListSelect(list, 0);
    EnableSelect(picker, dialog);
    SetFocus(list);
}

void DrawOffer(const Picker& picker, const DrawItem& item) {
    const std::optional<Colour> ink = DrawRuledRow(item, PickListColours);
    // Leaves before the look-up below, since at() throws for an index that names no offer.
    if (!ink)
        return;
    const Offer& offer = picker.offers.at(item.data);
    const int date = DateColumn(item.rect.width);
    const int status = StatusColumn(item.rect.width);
    // A task's description stands a pixel further in than a follow-up's title.
    const int descriptionEnd = offer.status ? status : date;
    DrawRowText(item, offer.status ? 2 : 1, descriptionEnd - 2, item.text, *ink);
    if (offer.status)
        DrawRowText(item, status, date - status, *offer.status, *ink);
    DrawRowText(item, date, item.rect.width - date, DisplayDate(offer.dueDate), *ink);
}

void TakeForSlot(Picker& picker, Window dialog) {
    if (const std::optional<int> place = SelectedItem(dialog[picker.list])) {
        picker.taken = picker.offers.at(*place).appointment;
        EndDialog(dialog, 1);
    }
}

bool RunPickerCommand(Picker& picker, Window dialog, const Message& message) {
    const int command = message.command();
    // The double click is tested first; any other notice from the list merely updates the Select
    // button.
    if (command == Select || (command == picker.list && message.notification() == LBN_DBLCLK))
        TakeForSlot(picker, dialog);
    else if (command == picker.list)
        EnableSelect(picker, dialog);
    else if (command >= picker.firstRadio && command <= picker.lastRadio)
        FillPicker(picker, dialog, command);
    else if (command == IDCANCEL)
        EndDialog(dialog, 0);
    return true;
}

bool PickerDlgProc(Picker& picker, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        PlaceDialogInWorkArea(dialog);
        FillPicker(picker, dialog, picker.startRadio);
        return true;
    case WM_COMMAND: return RunPickerCommand(picker, dialog, message);
    case WM_DRAWITEM: DrawOffer(picker, message.drawItem()); return true;
    default: return false;
    }
}

std::optional<AppointmentDetails> RunPicker(const DialogTemplate& dialog, Window owner, Picker picker) {
    // Bound by reference, so the handlers fill this function's own picker. It stays alive because
    // DialogBox returns only once the dialog has ended.
    DialogBox(dialog, owner, std::bind_front(PickerDlgProc, std::ref(picker)));
    return picker.taken;
}

} // namespace

std::optional<AppointmentDetails> OpenToDoPicker(Window owner) {
    using namespace APPTODO;
    return RunPicker(Dialog(), owner, {Entries, Now, Later, Now, OfferTasks});
}

std::optional<AppointmentDetails> OpenFollowUpPicker(Window owner) {
    using namespace APPFOLLOW;
    // All comes first among the buttons, but the dialog opens on People.
    return RunPicker(Dialog(), owner, {Entries, All, Others, People, OfferFollowUps});
}

} // namespace kv::planner
