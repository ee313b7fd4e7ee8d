/*
 * Keeps the notepad's page, cursor and records in step by working with an item's zero-based place
 * in the filtered list. Showing a tab, refilling or turning a page, locating an item and searching
 * end in ShowPlace, which splits that place into page and line. Moving the cursor stays within the
 * records already loaded. The mode decides which actions apply: tabs change in normal mode and
 * marks in select mode.
 */
#include "planner/model/notepad.h"

#include "shell/support/text.h"

#include <algorithm>

namespace kv::planner {
namespace {

/// Puts the cursor on the item at that place of the list, or on the last one.
void ShowPlace(Notepad& pad, const std::vector<RecordNumber>& records, int place) {
    const int count = static_cast<int>(records.size());
    place = std::clamp(place, 0, std::max(count - 1, 0));
    pad.page = place / pad.linesPerPage;
    pad.line = place % pad.linesPerPage;
    const int first = place - pad.line;
    const int end = std::min(first + pad.linesPerPage, count);
    pad.lineRecords.assign(records.begin() + first, records.begin() + end);
    pad.moreBelow = end < count;
}

void ShowFirstPage(Notepad& pad) {
    ShowPlace(pad, ListFollowUps(pad.filter), 0);
}

} // namespace

int FirstFollowUpTab() {
    const TableView items(FollowUpTable);
    for (X4TOP(items); !D4EOF(items); X4SKIP(items)) {
        // The category is stored as a digit; an item whose digit names no tab is passed over.
        const int tab = F4CHAR(items[FOLLOWUP::Find]) - '0';
        if (tab >= 0 && tab < FollowUpTabCount)
            return tab;
    }
    return 0;
}

void FillFollowUpPage(Notepad& pad) {
    ShowPlace(pad, ListFollowUps(pad.filter), pad.page * pad.linesPerPage + pad.line);
}

void ShowFollowUpTab(Notepad& pad, int tab) {
    if (pad.mode != FollowUpMode::Normal || tab < 0 || tab >= FollowUpTabCount || tab == pad.tab())
        return;
    pad.filter.category = tab;
    ShowFirstPage(pad);
}

void TurnFollowUpPage(Notepad& pad, int step) {
    if (step > 0 ? !pad.moreBelow : pad.page == 0)
        return;
    // The line is kept, and ShowPlace pulls it back if the new page is shorter.
    pad.page += step;
    FillFollowUpPage(pad);
}

void MoveFollowUpCursor(Notepad& pad, int step) {
    if (pad.lineCount() > 0)
        pad.line = (pad.line + step + pad.lineCount()) % pad.lineCount();
}

void LocateNewFollowUp(Notepad& pad, RecordNumber record) {
    const std::vector<RecordNumber> records = ListFollowUps(pad.filter);
    const auto found = std::find(records.begin(), records.end(), record);
    // A record that the filter hides yields the list's size as its place, so the cursor lands on
    // the last item.
    ShowPlace(pad, records, static_cast<int>(found - records.begin()));
}

void StartFollowUpSelection(Notepad& pad) {
    if (ClearFollowUpMarks())
        pad.mode = FollowUpMode::Select;
}

void ToggleFollowUpMark(Notepad& pad) {
    const RecordNumber record = pad.cursorRecord();
    const bool mark = !pad.marks.contains(record);
    // The table is changed before the set, so a failed write leaves both as they were.
    if (pad.mode != FollowUpMode::Select || record == 0 || !SetFollowUpMark(record, mark))
        return;
    if (mark)
        pad.marks.insert(record);
    else
        pad.marks.erase(record);
}

bool SearchFollowUps(Notepad& pad, std::string_view text) {
    const FollowUpFilter search = {.searchText = TrimRight(text), .category = pad.tab()};
    const std::vector<RecordNumber> hits = ListFollowUps(search);
    if (hits.empty())
        return false;
    pad.mode = FollowUpMode::Search;
    pad.filter = search;
    ShowPlace(pad, hits, 0);
    return true;
}

void ReturnToNormalMode(Notepad& pad) {
    if (!pad.marks.empty())
        ClearFollowUpMarks();
    pad.marks.clear();
    // Only a search changed the list, so ending a selection leaves page and cursor alone.
    if (pad.mode == FollowUpMode::Search) {
        pad.filter.searchText.clear();
        ShowFirstPage(pad);
    }
    pad.mode = FollowUpMode::Normal;
}

} // namespace kv::planner
