// Owner-drawn lists that look like ruled paper, filled to their height with blank rows.
#pragma once

#include "platform/window/controls.h"

namespace kv {

constexpr std::int64_t LIST_FILLER_ITEM = -5;

/// Answers how many rows fit on a page.
int PadListWithBlankRows(Window list);
/// The selected row's data; nothing without a selection or on a filler row.
std::optional<int> SelectedItem(Window list);
/// Selects the row of that data, or else the first.
void SelectItem(Window list, std::int64_t data);
/// After a removal: selects the row, or the last one that is no filler when there are not so many.
void SelectNearestItem(Window list, int row);
/// After the list was filled again: selects the row of that data, or else as SelectNearestItem does.
void SelectItemOrRow(Window list, std::optional<int> data, int row);

struct RuledColours {
    Colour rule;
    Colour paper;
    Colour ink;
    Colour selectedPaper;
    Colour selectedInk;
};
/// Of the lists in dialogs from which something is picked.
constexpr RuledColours PickListColours{colour::Navy, colour::White, colour::Black, colour::Navy,
                                       colour::White};

/// Draws a row's paper and rules. Answers the colour of its text, or nothing for a filler row.
std::optional<Colour> DrawRuledRow(const DrawItem& item, const RuledColours& colours);
/// Draws one column of a row at that distance from its left edge, cut to the characters that fit the width.
void DrawRowText(const DrawItem& item, int x, int width, std::string_view text, Colour ink);
/// The red line through something that is done.
void StrikeRow(const DrawItem& item);

std::string CutToWidth(const Font& font, std::string_view text, int width);
/// Draws a small picture in its own size at the right end of the rectangle.
void DrawBitmapAtRight(const Canvas& canvas, const Rect& rect, std::string_view picture);

} // namespace kv
