/*
 * Asks for a text, searches the appointments for it and lets the user pick one of the hits. The
 * two dialogs do not hand the hits to each other: SearchAppointments runs inside the first, and
 * the second fetches what was found with ReadSearchHits. The text dialog therefore has to come
 * first and answer true.
 */
#include "planner/calendar/search_dialogs.h"

#include "planner/model/slots.h"
#include "resources/time_planner.h"
#include "shell/controls/boxes.h"
#include "shell/controls/ruled_list.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using APPEDITSTRING::Text;
using APPSRCH::Hits;

bool InitSearchText(Window dialog) {
    SetWindowText(dialog, "Search Appointment");
    LimitText(dialog[Text], MaxDescriptionLength);
    // The text starts out empty; RunSearchTextCommand enables OK as soon as it holds more than
    // blanks.
    EnableWindow(dialog[IDOK], false);
    PlaceDialogInWorkArea(dialog);
    return true;
}

// The dialog closes whatever the result, so another text means opening it again. Only Found gives
// 1; a result that is neither Found nor NoMatch closes it without a word from here.
void RunSearch(Window dialog, std::string_view fromDate) {
    const WaitCursor hourglass;
    const SearchResult result = SearchAppointments(GetWindowText(dialog[Text]), fromDate);
    if (result == SearchResult::NoMatch)
        ShowCaution(dialog, "No Match");
    EndDialog(dialog, result == SearchResult::Found ? 1 : 0);
}

bool RunSearchTextCommand(std::string_view fromDate, Window dialog, int command) {
    switch (command) {
    case Text: EnableWindow(dialog[IDOK], !IsBlank(GetWindowText(dialog[Text]))); return true;
    case IDOK: RunSearch(dialog, fromDate); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool SearchTextDlgProc(std::string_view& fromDate, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitSearchText(dialog);
    case WM_COMMAND: return RunSearchTextCommand(fromDate, dialog, message.command());
    default: return false;
    }
}

// Row numbers of the list box are indexes into hits, so the order must not change while the dialog
// is open. Taken stays empty unless a hit is chosen, which is how Cancel is told apart.
struct HitList {
    std::vector<SearchHit> hits;
    std::optional<SearchHit> taken;
};

bool InitHitList(const HitList& list, Window dialog) {
    for (const SearchHit& hit : list.hits)
        ListAdd(dialog[Hits], hit.description, ListCount(dialog[Hits]));
    PadListWithBlankRows(dialog[Hits]);
    ListSelect(dialog[Hits], 0);
    PlaceDialogInWorkArea(dialog);
    return true;
}

bool DrawHit(const HitList& list, const DrawItem& item) {
    // Blank rows have no hit behind them, so indexing hits below relies on DrawRuledRow giving no
    // ink for them.
    if (const std::optional<Colour> ink = DrawRuledRow(item, PickListColours)) {
        constexpr int DateLeft = 3;
        // Sample texts set the column widths, so the columns follow the font. If the samples
        // measure 72 and 56 pixels, the time starts at 75 and the description at 131.
        const int timeLeft = DateLeft + item.canvas.textWidth("000000000");
        const int textLeft = timeLeft + item.canvas.textWidth("00:000W");
        const SearchHit& hit = list.hits[item.row];
        DrawRowText(item, DateLeft, timeLeft - DateLeft, DisplayDate(hit.date), *ink);
        DrawRowText(item, timeLeft, textLeft - timeLeft, DisplayTime(hit.time), *ink);
        DrawRowText(item, textLeft, item.rect.width - textLeft, hit.description, *ink);
    }
    return true;
}

// On a blank row nothing is taken and the dialog stays open.
void TakeSearchHit(HitList& list, Window dialog) {
    if (const std::optional<int> row = SelectedItem(dialog[Hits])) {
        list.taken = list.hits[*row];
        EndDialog(dialog, 1);
    }
}

bool RunHitListCommand(HitList& list, Window dialog, const Message& message) {
    switch (message.command()) {
    case Hits:
        // Selecting a blank row turns OK off, as it stands for no hit.
        EnableWindow(dialog[IDOK], SelectedItem(dialog[Hits]).has_value());
        if (message.notification() == LBN_DBLCLK)
            TakeSearchHit(list, dialog);
        return true;
    case IDOK: TakeSearchHit(list, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool SearchResultsDlgProc(HitList& list, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitHitList(list, dialog);
    case WM_DRAWITEM: return DrawHit(list, message.drawItem());
    case WM_COMMAND: return RunHitListCommand(list, dialog, message);
    default: return false;
    }
}

} // namespace

bool OpenSearchTextDialog(Window owner, std::string_view fromDate) {
    // The dialog's state keeps a view of the date, not a copy. That works because DialogBox
    // returns only once the dialog has closed.
    return DialogBox(APPEDITSTRING::Dialog(), owner, WithState(SearchTextDlgProc, fromDate)) != 0;
}

std::optional<SearchHit> OpenSearchResultsDialog(Window owner) {
    HitList list{ReadSearchHits()};
    // The list is bound by reference, so what TakeSearchHit stores is still here after the dialog
    // has gone. The dialog's own result is not needed.
    DialogBox(APPSRCH::Dialog(), owner, std::bind_front(SearchResultsDlgProc, std::ref(list)));
    return list.taken;
}

} // namespace kv::planner
