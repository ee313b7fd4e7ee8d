/*
 * Fills, selects and paints the rows of ruled lists. Blank rows carry LIST_FILLER_ITEM as data and
 * stand below the real ones; selection and drawing both recognise them by it. DrawRuledRow comes
 * first for a row, since it paints the paper over which text, pictures and strike lines go.
 */
#include "shell/controls/ruled_list.h"

#include "shell/support/text.h"

#include <algorithm>

namespace kv {

int PadListWithBlankRows(Window list) {
    const int rows = ListPageRows(list);
    // With 3 entries on a page of 8 rows, 5 fillers are added; a list longer than its page gets
    // none.
    for (int row = ListCount(list); row < rows; ++row)
        ListAdd(list, "", LIST_FILLER_ITEM);
    return rows;
}

std::optional<int> SelectedItem(Window list) {
    if (ListSelection(list) == NoRow || ListSelectedData(list) == LIST_FILLER_ITEM)
        return std::nullopt;
    return static_cast<int>(ListSelectedData(list));
}

void SelectItem(Window list, std::int64_t data) {
    ListSelect(list, std::max(ListFindData(list, data), 0));
}

void SelectNearestItem(Window list, int row) {
    // The first filler marks the end of the real rows. With 4 entries and fillers from row 4, last
    // is 3, so a wanted row 4 becomes 3. With no entries last is -1, and row 0 is taken.
    const int firstFiller = ListFindData(list, LIST_FILLER_ITEM);
    const int last = (firstFiller != NoRow ? firstFiller : ListCount(list)) - 1;
    ListSelect(list, std::max(std::min(row, last), 0));
}

void SelectItemOrRow(Window list, std::optional<int> data, int row) {
    // The data is looked up first because the record may have gone since the list was last filled;
    // the old row number then serves instead.
    if (data && ListFindData(list, *data) != NoRow)
        ListSelect(list, ListFindData(list, *data));
    else
        SelectNearestItem(list, row);
}

std::optional<Colour> DrawRuledRow(const DrawItem& item, const RuledColours& colours) {
    // One pixel more at the foot, so that neighbouring rows share their rule.
    const Rect& rect = item.rect;
    item.canvas.box({rect.x, rect.y, rect.width, rect.height + 1}, colours.rule,
                    item.selected ? colours.selectedPaper : colours.paper);
    if (item.data == LIST_FILLER_ITEM)
        return std::nullopt;
    return item.selected ? colours.selectedInk : colours.ink;
}

void DrawRowText(const DrawItem& item, int x, int width, std::string_view text, Colour ink) {
    const Font& font = item.canvas.font();
    // The added 1 rounds an odd remainder down the row: a font 13 high in a row of 16 starts at
    // (16 - 13 + 1) / 2 = 2.
    item.canvas.text({item.rect.x + x, item.rect.y + (item.rect.height - font.height + 1) / 2},
                     CutToWidth(font, text, width), ink);
}

void StrikeRow(const DrawItem& item) {
    const int y = item.rect.centre().y;
    item.canvas.line({item.rect.x, y}, {item.rect.right(), y}, colour::Red);
}

std::string CutToWidth(const Font& font, std::string_view text, int width) {
    return std::string(text.substr(
        0, FitTextToWidth(text, width, [&](std::string_view part) { return TextWidth(font, part); })));
}

void DrawBitmapAtRight(const Canvas& canvas, const Rect& rect, std::string_view picture) {
    const Size size = PictureSize(picture);
    canvas.picture({rect.right() - size.width - 2, rect.y + (rect.height - size.height + 1) / 2, size.width,
                    size.height},
                   picture);
}

} // namespace kv
