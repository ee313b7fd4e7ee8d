// What the open follow-up notepad shows: its tab, its page, its cursor line and its mode.
#pragma once

#include "planner/model/follow_ups.h"

#include <set>

namespace kv::planner {

enum class FollowUpMode { Normal, Select, Search };

struct Notepad {
    FollowUpMode mode = FollowUpMode::Normal;
    /// Its category is the tab on show.
    FollowUpFilter filter = {.category = 0};
    int linesPerPage = 1;
    int page = 0;
    int line = 0;
    /// The item on each line of the page, as far as it is filled.
    std::vector<RecordNumber> lineRecords;
    bool moreBelow = false;
    /// The items marked in select mode.
    std::set<RecordNumber> marks;

    int tab() const { return filter.category; }
    int lineCount() const { return static_cast<int>(lineRecords.size()); }
    /// 0 on an empty page.
    RecordNumber cursorRecord() const { return line < lineCount() ? lineRecords[line] : 0; }
};

/// The first tab that holds an item, else the first of all.
int FirstFollowUpTab();

/// Reads the page anew. A cursor beyond the last item comes back to it, also from a page that is now empty.
void FillFollowUpPage(Notepad& pad);
/// Only in normal mode, and only to another tab that exists.
void ShowFollowUpTab(Notepad& pad, int tab);
/// One page on or back, where there is one.
void TurnFollowUpPage(Notepad& pad, int step);
/// One line down or up, round the page.
void MoveFollowUpCursor(Notepad& pad, int step);
/// Turns to an item's page and puts the cursor on it.
void LocateNewFollowUp(Notepad& pad, RecordNumber record);

/// Starts select mode with nothing marked.
void StartFollowUpSelection(Notepad& pad);
/// In select mode, marks or unmarks the item under the cursor.
void ToggleFollowUpMark(Notepad& pad);
/// Starts search mode on the tab's items whose notes hold the text. False, and no change, when there are
/// none.
bool SearchFollowUps(Notepad& pad, std::string_view text);
/// Ends a selection, clearing its marks, or a search.
void ReturnToNormalMode(Notepad& pad);

} // namespace kv::planner
