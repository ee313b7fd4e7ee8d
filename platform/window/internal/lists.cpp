// List boxes and drop-down lists. A list box draws its visible rows into its own backing image, since its
// owner's painter may read tables; only its scroll bar is the toolkit's.
#include "platform/system/charset.h"
#include "platform/window/internal/input.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>

namespace kv {
namespace window {
namespace {

constexpr int RowPadding = 4;
constexpr int WheelRows = 3;

struct Row {
    std::string text;
    std::int64_t data = 0;
};

// Holds the rows and the selection for both kinds of list. Each change is made here first and then
// shown through one of the three show functions, so an override can rely on the new state. The
// selection is NoRow or the index of an existing row, and changing it here tells the parent
// nothing.
class RowList : public Control {
public:
    using Control::Control;

    int count() const { return static_cast<int>(rows_.size()); }
    bool has(int row) const { return row >= 0 && row < count(); }
    Row at(int row) const { return has(row) ? rows_[row] : Row(); }
    int selection() const { return selection_; }

    /// The search begins at `first` and wraps round.
    int find(const std::function<bool(const Row&)>& matches, int first = 0) const {
        // With 5 rows and first 3 the order is 3, 4, 0, 1, 2. A first equal to count() starts at
        // row 0, and an empty list skips the loop and so the division by zero.
        for (int step = 0; step < count(); ++step) {
            if (matches(rows_[(first + step) % count()]))
                return (first + step) % count();
        }
        return NoRow;
    }

    int findPrefix(std::string_view prefix, int first = 0) const {
        return find(
            [&](const Row& row) {
                return EqualsNoCase(std::string_view(row.text).substr(0, prefix.size()), prefix);
            },
            first);
    }

    int add(Row row) {
        const auto before = [](const Row& left, const Row& right) {
            return UpperCase(left.text) < UpperCase(right.text);
        };
        // upper_bound puts a row behind those with the same text, so equal rows keep the order in
        // which they were added. Case is ignored.
        const auto place =
            node.has(LBS_SORT) ? std::upper_bound(rows_.begin(), rows_.end(), row, before) : rows_.end();
        // Taken before the insertion, which invalidates the iterator.
        const int index = static_cast<int>(place - rows_.begin());
        rows_.insert(place, std::move(row));
        // Keeps the same row selected: with row 2 selected, a new row at 2 or above moves the
        // selection to 3.
        selection_ += index <= selection_ ? 1 : 0;
        showAdded(index);
        return index;
    }

    // The range must lie within the rows; callers see to that. After remove(2, 3) a selection of 5
    // becomes 2, while one of 3 went with its row and becomes NoRow.
    void remove(int first, int number) {
        rows_.erase(rows_.begin() + first, rows_.begin() + first + number);
        if (selection_ >= first)
            selection_ = selection_ < first + number ? NoRow : selection_ - number;
        showRemoved(first, number);
    }

    void select(int row) {
        // Any index without a row clears the selection.
        selection_ = has(row) ? row : NoRow;
        showSelection();
    }

protected:
    virtual void showAdded(int row) = 0;
    virtual void showRemoved(int first, int number) = 0;
    virtual void showSelection() = 0;

private:
    std::vector<Row> rows_;
    int selection_ = NoRow;
};

// Input ends in choose or setTop, which update the state and invalidate the window; WM_PAINT then
// draws the rows and brings the scroll bar into line. The bar reports back through setTop when the
// user moves it. Positions are worked out afresh from the client area, font and row count, so no
// layout needs updating when these change.
class ListControl : public RowList {
public:
    ListControl(Node& owner, QWidget* parent) : RowList(owner) {
        // Without this the input queue reports the second press as another WM_LBUTTONDOWN.
        node.doubleClicks = true;
        node.background = node.background.value_or(colour::White);
        AttachSurface(node, parent);
        // The surface must exist by now, as it becomes the bar's parent and owner. Being a widget
        // other than the surface, the bar gets its clicks straight from the toolkit.
        bar_ = new QScrollBar(Qt::Vertical, node.surface);
        bar_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(bar_, &QScrollBar::valueChanged, [this](int value) { setTop(value); });
    }

    std::optional<Result> handle(const Message& message) override {
        switch (message.id) {
        case WM_PAINT: paint(); return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateWindow(node.self);
            notify(message.id == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_KEYDOWN:
            // The parent sees the key first, and any answer but 0 means that it has dealt with it.
            // It may also have destroyed the list, hence the test of node.self.
            if (SendMessage(node.parent, {.id = WM_VKEYTOITEM, .wParam = node.id, .key = message.key}) == 0 &&
                node.self)
                choose(rowForKey(message.key));
            return 0;
        case WM_LBUTTONDOWN: SetFocus(node.self); [[fallthrough]];
        // Moves arrive only while the button is down, so dragging carries the selection along.
        case WM_MOUSEMOVE: choose(rowAt(message.point)); return 0;
        case WM_LBUTTONDBLCLK:
            // The first click has already selected its row. A second one that lands on a neighbour
            // or on empty space neither notifies nor selects.
            if (has(selection()) && rowAt(message.point) == selection())
                notify(LBN_DBLCLK);
            return 0;
        case WM_MOUSEWHEEL: setTop(top() + message.step() * WheelRows); return 0;
        default: return std::nullopt;
        }
    }

    // Limited at each reading, since the row count and page size may have changed since top_ was
    // set. With 20 rows and 8 to a page, 15 becomes 12; with 5 rows it is 0.
    int top() const { return std::max(0, std::min(top_, count() - pageRows())); }
    // At least 1 even in a very low list, which showSelection needs for a valid range.
    int pageRows() const { return std::max(1, inside().height / rowHeight()); }
    Rect rowRect(int row) const {
        return {inside().x, inside().y + (row - top()) * rowHeight(), inside().width, rowHeight()};
    }

    void setTop(int row) {
        // top() limits whatever top_ holds, so the raw value goes in first and is then replaced by
        // the limited one.
        top_ = row;
        top_ = top();
        InvalidateWindow(node.self);
    }

    void setRowHeight(int height) {
        rowHeight_ = height;
        InvalidateWindow(node.self);
    }

private:
    int rowHeight() const { return rowHeight_ > 0 ? rowHeight_ : node.font.height + RowPadding; }
    int edge() const { return node.has(WS_BORDER) ? 1 : 0; }
    Rect framed() const { return GetClientRect(node.self).shrunk(edge(), edge()); }
    // Measures with framed(), not inside(), because inside() itself asks whether the bar shows.
    bool showsBar() const { return node.has(LBS_DISABLENOSCROLL) || count() > framed().height / rowHeight(); }

    Rect inside() const {
        Rect rect = framed();
        rect.width -= showsBar() ? ScrollBarWidth : 0;
        return rect;
    }

    int rowAt(Point point) const {
        const int below = point.y - inside().y;
        // Division rounds towards zero, so a point just above the list would otherwise hit the top
        // row. The -1 names the row before it, and dragging upwards scrolls row by row.
        return top() + (below < 0 ? -1 : below / rowHeight());
    }

    int rowForKey(const Key& key) const {
        // In an empty list this gives 0, and End gives -1; choose rejects both because no such row
        // exists.
        const auto stepBy = [&](int rows) { return std::max(0, std::min(selection() + rows, count() - 1)); };
        switch (key.code) {
        case VK_UP:
        case VK_LEFT: return stepBy(-1);
        case VK_DOWN:
        case VK_RIGHT: return stepBy(1);
        // A page move keeps one row in common: with 8 rows to a page it goes 7 up or down.
        case VK_PRIOR: return stepBy(1 - pageRows());
        case VK_NEXT: return stepBy(pageRows() - 1);
        case VK_HOME: return 0;
        case VK_END: return count() - 1;
        default:
            // Characters beyond ASCII are negative where char is signed. The search starts after
            // the selection, so typing a letter again goes on to the next row that begins with it.
            return key.character > ' ' || key.character < 0 ? findPrefix({&key.character, 1}, selection() + 1)
                                                            : NoRow;
        }
    }

    void choose(int row) {
        // Only a real change is reported, so many moves within one row send a single
        // LBN_SELCHANGE.
        if (node.self && has(row) && row != selection()) {
            select(row);
            notify(LBN_SELCHANGE);
        }
    }

    void showAdded(int) override { InvalidateWindow(node.self); }
    // Fewer rows may leave the old top too far down; setTop limits it again.
    void showRemoved(int, int) override { setTop(top_); }

    void showSelection() override {
        // Scrolls no further than needed. With 8 rows to a page and the top at 0, selecting row 10
        // moves the top to 3; a row already in view moves nothing.
        setTop(has(selection()) ? std::clamp(top(), selection() - pageRows() + 1, selection()) : top());
    }

    void showBar() {
        // Changing the range or value would otherwise emit valueChanged, and setTop would
        // invalidate the window in the middle of its painting.
        const QSignalBlocker quiet(bar_);
        bar_->setGeometry(inside().right(), framed().y, ScrollBarWidth, framed().height);
        // Set before the value, which the bar limits to its range.
        bar_->setRange(0, std::max(0, count() - pageRows()));
        bar_->setPageStep(pageRows());
        bar_->setValue(top());
        bar_->setVisible(showsBar());
    }

    void paintPlainRow(const DrawItem& item) const {
        const bool enabled = !node.has(WS_DISABLED);
        if (item.selected)
            item.canvas.fill(item.rect, enabled ? colour::Navy : colour::Grey);
        item.canvas.textIn(item.rect.shrunk(RowPadding, 0), item.text,
                           item.selected ? colour::White
                           : enabled     ? node.textColour
                                         : colour::Grey);
    }

    void paint() {
        showBar();
        Canvas canvas = Canvas(node.self).clippedTo(inside());
        canvas.setFont(node.font);
        // A last row that fits only in part is drawn too. node.self is tested for every row, since
        // the owner's WM_DRAWITEM handler may destroy the window.
        for (int row = top(); node.self && has(row) && rowRect(row).y < inside().bottom(); ++row) {
            const Rect rect = rowRect(row);
            DrawItem item{node.id,
                          row,
                          at(row).data,
                          at(row).text,
                          rect,
                          row == selection(),
                          canvas.clippedTo({rect.x, rect.y, rect.width, rect.height + 1})};
            if (node.has(LBS_OWNERDRAW))
                SendMessage(node.parent, {.id = WM_DRAWITEM, .wParam = node.id, .detail = &item});
            else
                paintPlainRow(item);
        }
        if (GetFocus() == node.self) {
            // Black dots on white show on any colour that an owner may have painted.
            const Rect rect = rowRect(has(selection()) ? selection() : top());
            canvas.frame(rect, colour::White);
            canvas.focusFrame(rect, colour::Black);
        }
    }

    QScrollBar* bar_;
    int top_ = 0;
    int rowHeight_ = 0;
};

// The rows exist twice, here and in the QComboBox, under the same indices, so every change must
// reach both. The node gets a widget but no surface from this class, so clicks on it are replayed
// to the toolkit.
class ComboControl : public RowList {
public:
    ComboControl(Node& owner, QWidget* parent) : RowList(owner), combo_(new QComboBox(parent)) {
        node.widget = combo_;
        combo_->setMaxVisibleItems(13);
        QPalette palette = combo_->palette();
        // The disabled group keeps its own colour, so a disabled list still looks different.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Button, Qt::white);
        combo_->setPalette(palette);
        // activated comes only from the user's choice, not from setCurrentIndex, so select() from
        // code causes no notification.
        QObject::connect(combo_, &QComboBox::activated, [this](int row) {
            if (row != selection()) {
                select(row);
                notifyLater(CBN_SELCHANGE);
            }
        });
    }

    std::optional<Result> handle(const Message& message) override {
        switch (message.id) {
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        // With no selection at() returns an empty row, and so an empty text.
        case WM_GETTEXT: message.text() = at(selection()).text; return 0;
        case WM_SYSKEYDOWN:
            // Alt+Down, which opens the drop-down, arrives as a system key. Other system keys are
            // left unhandled.
            if (message.key.code != VK_DOWN)
                return std::nullopt;
            [[fallthrough]];
        case WM_KEYDOWN: PassKeyToToolkit(*combo_, message); return 0;
        default: return std::nullopt;
        }
    }

    void restyle() override {
        combo_->setFont(ToQt(node.font));
        combo_->setEnabled(!node.has(WS_DISABLED));
    }

private:
    void showAdded(int row) override {
        combo_->insertItem(row, ToQt(at(row).text));
        // QComboBox makes the first item added to an empty box current by itself; this restores
        // the selection held here.
        showSelection();
    }

    void showRemoved(int first, int number) override {
        combo_->model()->removeRows(first, number);
        // Removing the current item makes QComboBox pick another, so the selection is set again.
        showSelection();
    }

    void showSelection() override { combo_->setCurrentIndex(selection()); }

    QComboBox* combo_;
};

/// Asks a list of that kind, or answers the fallback for any other window.
template <typename Kind = RowList, typename Answer, typename Question>
Answer Ask(Window window, Answer fallback, const Question& question) {
    Kind* list = ControlOf<Kind>(window);
    return list != nullptr ? question(*list) : fallback;
}

} // namespace

void RegisterListClasses() {
    // The class names must match those in the templates below.
    RegisterControlClass(
        "ListBox", [](Node& node, QWidget* parent) { return std::make_unique<ListControl>(node, parent); });
    RegisterControlClass(
        "ComboBox", [](Node& node, QWidget* parent) { return std::make_unique<ComboControl>(node, parent); });
}

} // namespace window

using namespace window;

ControlTemplate ListBox(int id, Rect rect) {
    return {"ListBox", id, rect, "", WS_TABSTOP | WS_BORDER};
}

ControlTemplate OwnerDrawnList(int id, Rect rect) {
    return ListBox(id, rect).with(LBS_OWNERDRAW).inFont(SystemFont);
}

ControlTemplate ComboBox(int id, Rect rect) {
    return {"ComboBox", id, rect, "", WS_TABSTOP};
}

int ListAdd(Window list, std::string_view text, std::int64_t data) {
    // The answer is the row's actual index, which in a sorted list need not be the last.
    return Ask(list, NoRow, [&](RowList& rows) { return rows.add({std::string(text), data}); });
}

void ListRemove(Window list, int row) {
    // remove() does not check its range, so a row that does not exist is stopped here.
    if (auto* rows = ControlOf<RowList>(list); rows != nullptr && rows->has(row))
        rows->remove(row, 1);
}

void ListClear(Window list) {
    if (auto* rows = ControlOf<RowList>(list))
        rows->remove(0, rows->count());
}

int ListCount(Window list) {
    return Ask(list, 0, std::mem_fn(&RowList::count));
}

std::string ListText(Window list, int row) {
    return Ask(list, Row(), [&](RowList& rows) { return rows.at(row); }).text;
}

std::int64_t ListData(Window list, int row) {
    // A missing row also gives 0, so data of 0 cannot be told from no row.
    return Ask(list, Row(), [&](RowList& rows) { return rows.at(row); }).data;
}

int ListFindPrefix(Window list, std::string_view prefix) {
    return Ask(list, NoRow, [&](RowList& rows) { return rows.findPrefix(prefix); });
}

int ListFindData(Window list, std::int64_t data) {
    return Ask(list, NoRow,
               [&](RowList& rows) { return rows.find([&](const Row& row) { return row.data == data; }); });
}

int ListSelection(Window list) {
    return Ask(list, NoRow, std::mem_fn(&RowList::selection));
}

std::string ListSelectedText(Window list) {
    return ListText(list, ListSelection(list));
}

std::int64_t ListSelectedData(Window list) {
    return ListData(list, ListSelection(list));
}

void ListSelect(Window list, int row) {
    // The parent is not notified, unlike when the user selects.
    if (auto* rows = ControlOf<RowList>(list))
        rows->select(row);
}

int ListTopRow(Window list) {
    // Only a list box answers; a drop-down list gives 0, as does any other window.
    return Ask<ListControl>(list, 0, std::mem_fn(&ListControl::top));
}

void ListSetTopRow(Window list, int row) {
    if (auto* box = ControlOf<ListControl>(list))
        box->setTop(row);
}

void ListSetRowHeight(Window list, int height) {
    // A height of 0 or less goes back to the font's height plus the padding.
    if (auto* box = ControlOf<ListControl>(list))
        box->setRowHeight(height);
}

int ListPageRows(Window list) {
    return Ask<ListControl>(list, 0, std::mem_fn(&ListControl::pageRows));
}

Rect ListRowRect(Window list, int row) {
    // The row is not checked: one scrolled out of view gets a rectangle above or below the visible
    // rows.
    return Ask<ListControl>(list, Rect(), [&](ListControl& box) { return box.rowRect(row); });
}

} // namespace kv
