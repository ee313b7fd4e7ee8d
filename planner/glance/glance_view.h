// What the day and the week at a glance share: a title band, and lists of which only one shows a selection.
#pragma once

#include "resources/glance.h"

#include <map>

namespace kv::planner {

constexpr int GlanceGap = 10;

/// Places the band with its title and step buttons, and answers the room below it.
Rect LayOutGlanceBand(Window dialog, int band, int title);
/// One of `count` equal columns of the room.
Rect GlanceColumn(const Rect& room, int index, int count);
/// Gives the top of the room to a header and the rest to what it heads.
void PlaceUnderHeader(Window header, Window body, const Rect& room, int headerHeight);

/// The row that each list goes back to when it has the focus again, by the list's id.
using RememberedRows = std::map<int, int>;

/// After filling: disables the empty lists and puts the focus on the first other, or on the Previous button.
void FocusFirstGlanceList(Window dialog, const std::vector<int>& lists, RememberedRows& rows);
/// Shows the selection in the list that has the focus, and in no other.
void TrackGlanceSelection(Window list, Notification notification, RememberedRows& rows);

/// -1 or +1 for the step buttons, and for F2 and F3 in a list; 0 for any other message.
int GlanceStepOf(const Message& message);
/// A double click in a list, or one of those keys in it.
bool OpensGlanceEntry(const Message& message, std::initializer_list<int> keys);

void DrawGlanceRowGround(const DrawItem& item);

} // namespace kv::planner
