#include "contacts/address_book/card_list.h"

#include "resources/address_book.h"
#include "shell/support/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kv::contacts {
namespace {

constexpr int TitleHeight = 18;
constexpr int LetterCount = LastLetter - FirstLetter + 1;
constexpr Font TitleFont{.height = 10, .width = 10};
constexpr int NameMargin = 10;
constexpr Colour TabColour{64, 0, 128};

constexpr int Backward = -1;
constexpr int Forward = 1;

/// The column of letter tabs, measured from the list's height: the letters are as high as they fit, and
/// what is left over goes between them.
struct LetterTabs {
    Font font;
    int TabCellHeight = 0;
    int TabWidth = 0;
    int TabSpacing = 0;
    int TabOffset = 0;
};

struct CardList {
    Window window;
    const CurrentBook* book = nullptr;
    CardPage* page = nullptr;
    int rowHeight = 1;
    /// Measured whenever the list changes its size.
    LetterTabs tabs;
    /// The direction of the arrow that is being held down, or 0.
    int heldArrow = 0;
    /// The next paint has the parent show the highlighted card again, even when it is the one on show.
    bool showCardAfterPaint = false;
};

// ---- Where things lie

LetterTabs MeasureLetterTabs(int height) {
    LetterTabs tabs{.font = {.height = std::max((height - TitleHeight) / LetterCount, 1), .width = 7}};
    // A letter's cell is as high as its font.
    tabs.TabCellHeight = tabs.font.height;
    tabs.TabWidth = TextWidth(tabs.font, "W") + 2;
    const int spare = height - LetterCount * tabs.TabCellHeight - TitleHeight;
    tabs.TabSpacing = spare / LetterCount;
    tabs.TabOffset = spare % LetterCount / 2;
    return tabs;
}

Rect SheetRect(const CardList& list) {
    const Rect client = GetClientRect(list.window);
    return {0, 0, client.width - list.tabs.TabWidth, client.height};
}

Rect RowRect(const CardList& list, int row) {
    return {0, TitleHeight + row * list.rowHeight, SheetRect(list).width, list.rowHeight};
}

/// The letter's cell in the column, where it is drawn.
int LetterTop(const LetterTabs& tabs, char letter) {
    const int index = letter - FirstLetter;
    return (index + 1) * tabs.TabSpacing + index * tabs.TabCellHeight + tabs.TabOffset + TitleHeight + 1;
}

/// The tab that a click at that height chooses, or 0 above the first and below the last.
char LetterAt(const LetterTabs& tabs, int y) {
    const int first = tabs.TabOffset + tabs.TabSpacing + TitleHeight;
    const int pitch = tabs.TabSpacing + tabs.TabCellHeight;
    if (y < first || y >= LetterCount * pitch + tabs.TabOffset + TitleHeight)
        return 0;
    return static_cast<char>(FirstLetter + (y - first) / pitch);
}

/// Two thirds of the tab column wide, centred in it above the "A".
Rect ToggleRect(const CardList& list) {
    const int width = 2 * list.tabs.TabWidth / 3;
    return {SheetRect(list).right() + (list.tabs.TabWidth - width) / 2, 3, width, 11};
}

std::array<Point, 3> ArrowCorners(const CardList& list, int direction) {
    const int tip = direction == Backward ? 20 : SheetRect(list).right() - 20;
    const int base = tip - 11 * direction;
    return {{{tip, 9}, {base, 3}, {base, 14}}};
}

bool HasPage(const CardPage& page, int direction) {
    return direction == Backward ? page.LetterPage > 0 : page.MorePages;
}

// ---- Painting

void PaintCardListTitle(const CardList& list, Canvas canvas) {
    constexpr int TextInset = 51;
    constexpr int TextTop = 5;
    const Rect sheet = SheetRect(list);
    canvas.fill({0, 0, sheet.width, TitleHeight}, colour::Blue);
    canvas.setFont(TitleFont);
    canvas.text({TextInset, TextTop}, TrimRight(list.book->CurrentBookName), colour::White);
    const std::string_view letter{&list.page->CurrentLetter, 1};
    canvas.text({sheet.right() - canvas.textWidth(letter) - TextInset, TextTop}, letter, colour::White);
}

void PaintLetterTabs(const CardList& list, Canvas canvas) {
    const Rect column = Rect::fromEdges(SheetRect(list).right(), 0, GetClientRect(list.window).width,
                                        GetClientRect(list.window).height);
    canvas.fill(column, TabColour);
    canvas.picture(ToggleRect(list), list.page->OneRunView ? "one-run-view" : "letter-view");
    canvas.setFont(list.tabs.font);
    for (char letter = FirstLetter; letter <= LastLetter; ++letter) {
        const std::string_view text{&letter, 1};
        canvas.text({column.x + (column.width - canvas.textWidth(text)) / 2, LetterTop(list.tabs, letter)},
                    text, colour::Yellow);
    }
}

/// From the page on show, so after it has been read.
void PaintPageArrows(const CardList& list, const Canvas& canvas) {
    for (const int direction : {Backward, Forward}) {
        if (HasPage(*list.page, direction))
            canvas.polygon(ArrowCorners(list, direction), {},
                           list.heldArrow == direction ? colour::Blue : colour::White);
    }
}

void DrawCardName(const CardList& list, Canvas canvas, const CardRow& card, const Rect& row) {
    const bool marked = card.marked && list.book->mode == LIST_SELECT;
    const Rect rect = row.shrunk(NameMargin, 0);
    canvas.setFont({.height = row.height - 2, .width = 5, .italic = marked, .face = Face::Serif});
    const std::size_t fitting =
        FitTextToWidth(card.name, rect.width, [&](std::string_view text) { return canvas.textWidth(text); });
    // The name stands on the row's lower rule.
    canvas.text({rect.x, rect.bottom() - canvas.font().height + 1}, card.name.substr(0, fitting),
                marked ? colour::Red : colour::Blue);
}

/// Another user may have changed the book since the page was last read.
void ReadShownPage(CardList& list) {
    CardPage& page = *list.page;
    const CardRow* before = page.current();
    const RecordNumber shownCard = before != nullptr ? before->record : 0;
    FillCardRows(page, list.book->CurrentCardTable());
    const CardRow* after = page.current();
    const bool moved = (after != nullptr ? after->record : 0) != shownCard;
    // While a card is being typed the editor keeps it, whatever the page holds now.
    if ((std::exchange(list.showCardAfterPaint, false) || moved) && IsWindowEnabled(list.window))
        PostCommand(GetParent(list.window), GetControlId(list.window), LBN_SELCHANGE);
}

void PaintCardRows(CardList& list, const Canvas& canvas) {
    ReadShownPage(list);
    const CardPage& page = *list.page;
    // The band reaches from just below the row's rule down to the next one, and has no outline.
    const Rect current = RowRect(list, page.CurrentRow);
    canvas.fill(Rect::fromEdges(current.x + 4, current.y + 2, current.right() - 2, current.bottom()),
                colour::LightYellow);
    for (int row = 0; row < page.RowsPerPage; ++row) {
        const Rect rect = RowRect(list, row);
        // Each row's rule is the one above it, so the name of a row stands on the next row's rule.
        canvas.line({NameMargin, rect.y}, {rect.right() - NameMargin, rect.y}, colour::Teal);
        if (row < std::ssize(page.rows))
            DrawCardName(list, canvas, page.rows[row], rect);
    }
    PaintPageArrows(list, canvas);
}

void PaintCardList(CardList& list, const Canvas& canvas) {
    PaintCardListTitle(list, canvas);
    PaintLetterTabs(list, canvas);
    PaintCardRows(list, canvas);
}

// ---- Moving about

void Notify(const CardList& list, Notification notification) {
    SendCommand(GetParent(list.window), GetControlId(list.window), notification);
}

/// The paint reads the page, and tells the parent about the card it highlights.
void TurnPage(const CardList& list, int direction) {
    if (!HasPage(*list.page, direction))
        return;
    list.page->LetterPage += direction;
    InvalidateWindow(list.window);
}

/// The list shows another card or page.
void NotifyMove(const CardList& list) {
    InvalidateWindow(list.window);
    Notify(list, LBN_SELCHANGE);
}

/// The letter on show is read again where it stands, with the card, which another user may have changed.
void ChooseLetter(CardList& list, int letter) {
    CardPage& page = *list.page;
    if (letter < FirstLetter || letter > LastLetter)
        return;
    if (letter != page.CurrentLetter || page.OneRunView) {
        page.OneRunView = false;
        page.CurrentLetter = static_cast<char>(letter);
        page.LetterPage = page.CurrentRow = 0;
    }
    // As after a page turn, the paint reads the page.
    list.showCardAfterPaint = true;
    InvalidateWindow(list.window);
}

void MoveRowHighlight(const CardList& list, int direction) {
    const int count = static_cast<int>(list.page->rows.size());
    if (count == 0)
        return;
    list.page->CurrentRow = (list.page->CurrentRow + direction + count) % count;
    NotifyMove(list);
}

/// The card on show is shown again too, as the file holds it now.
void ClickRow(const CardList& list, int row, Notification click) {
    if (row >= std::ssize(list.page->rows))
        return;
    list.page->CurrentRow = row;
    NotifyMove(list);
    Notify(list, click);
}

bool IsInRows(const CardList& list, Point at) {
    return SheetRect(list).contains(at) && at.y >= TitleHeight;
}

void HandleCardListClick(CardList& list, Point at) {
    SetFocus(list.window);
    for (const int direction : {Backward, Forward}) {
        if (PolygonContains(ArrowCorners(list, direction), at)) {
            list.heldArrow = direction;
            TurnPage(list, direction);
        }
    }
    if (at.x >= SheetRect(list).right()) {
        if (const char letter = LetterAt(list.tabs, at.y); letter != 0)
            ChooseLetter(list, letter);
    }
    if (ToggleRect(list).contains(at)) {
        ToggleOneRunView(*list.page, list.book->CurrentCardTable());
        NotifyMove(list);
    } else if (IsInRows(list, at)) {
        ClickRow(list, (at.y - TitleHeight) / list.rowHeight, BN_CLICKED);
    }
}

/// Counts only on a row: the click before it has already turned a page or flipped the view.
void HandleCardListDoubleClick(const CardList& list, Point at) {
    SetFocus(list.window);
    if (IsInRows(list, at))
        ClickRow(list, (at.y - TitleHeight) / list.rowHeight, LBN_DBLCLK);
}

void HandleCardListKey(CardList& list, const Key& key) {
    const int direction = key.code == VK_UP || key.code == VK_PRIOR ? Backward : Forward;
    switch (key.code) {
    case VK_SPACE: ClickRow(list, list.page->CurrentRow, BN_CLICKED); break;
    case VK_UP:
    case VK_DOWN: MoveRowHighlight(list, direction); break;
    case VK_PRIOR:
    case VK_NEXT:
        if (key.control)
            ChooseLetter(list, list.page->CurrentLetter + direction);
        else
            TurnPage(list, direction);
        break;
    default: break;
    }
}

Result CardListWndProc(Window window, const Message& message) {
    CardList& list = WindowData<CardList>(window);
    if (list.page == nullptr)
        return DefWindowProc(window, message);
    switch (message.id) {
    case WM_PAINT: PaintCardList(list, message.canvas()); return 0;
    case WM_SIZE: list.tabs = MeasureLetterTabs(GetClientRect(window).height); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: HandleCardListKey(list, message.key); return 0;
    case WM_LBUTTONDOWN: HandleCardListClick(list, message.point); return 0;
    case WM_LBUTTONDBLCLK: HandleCardListDoubleClick(list, message.point); return 0;
    case WM_LBUTTONUP:
        if (std::exchange(list.heldArrow, 0) != 0)
            InvalidateWindow(window);
        return 0;
    case WM_MOUSEWHEEL:
        if (message.step() != 0)
            TurnPage(list, message.step() < 0 ? Backward : Forward);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateWindow(window);
        Notify(list, message.id == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    default: return DefWindowProc(window, message);
    }
}

} // namespace

void RegisterCardListClass() {
    RegisterClass({std::string(ADDRESS::CardListClass), CardListWndProc, colour::LightCyan, true});
}

void AttachCardList(Window list, const CurrentBook& book, CardPage& page, int rowHeight) {
    WindowData<CardList>(list) = {list, &book, &page, rowHeight,
                                  MeasureLetterTabs(GetClientRect(list).height)};
    page.RowsPerPage = std::max((GetClientRect(list).height - TitleHeight) / rowHeight, 1);
}

} // namespace kv::contacts
