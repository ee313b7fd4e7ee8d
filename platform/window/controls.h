// The standard controls: their templates, and the calls on them. Buttons and frames are in bwcc.h.
#pragma once

#include "platform/window/window.h"

namespace kv {

/// The height that suits a one-line edit, a drop-down list or a spin bar in DialogFont.
constexpr int FieldHeight = 24;
constexpr int SpinBarWidth = 18;
constexpr int ScrollBarWidth = 16;

/// A fixed text. Its mnemonic leads to the next tab stop.
ControlTemplate Label(std::string text, Rect rect);
/// A text that the program sets. It has no mnemonic, so the user's "&" shows as it is.
ControlTemplate Static(int id, Rect rect, std::string text = "");
ControlTemplate Picture(int id, Rect rect, std::string picture);
/// Refuses characters that Windows-1252 lacks. EN_CHANGE also follows SetWindowText.
ControlTemplate Edit(int id, Rect rect, int textLimit);
/// Hands over its lines with CR LF between them. Enter starts a new line; Ctrl+Enter presses OK.
ControlTemplate MultiLineEdit(int id, Rect rect);
ControlTemplate ListBox(int id, Rect rect);
/// Its parent draws each visible row on WM_DRAWITEM, in SystemFont. Rows are 4 higher than the font.
ControlTemplate OwnerDrawnList(int id, Rect rect);
/// A drop-down list, which answers the List calls too.
ControlTemplate ComboBox(int id, Rect rect);
/// Sends WM_VSCROLL. With WS_TABSTOP it takes the focus and the arrow keys.
ControlTemplate SpinBar(int id, Rect rect);
/// A window of a registered class.
ControlTemplate Custom(std::string className, int id, Rect rect);

// ---- Edits

void LimitText(Window edit, int length);
void SelectAllText(Window edit);
/// Gives an edit the focus, with its whole text selected.
void FocusAndSelect(Window edit);
bool HasSelectedText(Window edit);
bool ClipboardHasText();

// ---- Lists and drop-down lists. Rows are counted from 0.

constexpr int NoRow = -1;

/// Answers the new row.
int ListAdd(Window list, std::string_view text, std::int64_t data = 0);
void ListRemove(Window list, int row);
void ListClear(Window list);
int ListCount(Window list);
/// Empty and 0 where there is no such row.
std::string ListText(Window list, int row);
std::int64_t ListData(Window list, int row);
/// The first row that begins with the text, case-blind.
int ListFindPrefix(Window list, std::string_view prefix);
int ListFindData(Window list, std::int64_t data);

int ListSelection(Window list);
std::string ListSelectedText(Window list);
std::int64_t ListSelectedData(Window list);
/// Scrolls the row into view, and sends no notification. A row that does not exist selects none.
void ListSelect(Window list, int row);

int ListTopRow(Window list);
void ListSetTopRow(Window list, int row);
void ListSetRowHeight(Window list, int height);
/// How many whole rows fit.
int ListPageRows(Window list);
/// Where the row is drawn now, in the list's client coordinates.
Rect ListRowRect(Window list, int row);

// ---- Buttons

bool IsChecked(Window button);
/// Checking a radio button clears the others of its group. Sends no notification.
void SetChecked(Window button, bool checked = true);

/// What a button's painter needs to know. The layer supplies the behaviour of a button, the painter its look.
struct ButtonLook {
    Rect rect;
    std::string caption;
    std::string picture;
    Colour textColour = colour::Black;
    bool enabled = true;
    bool pressed = false;
    bool focused = false;
    bool checked = false;
    bool isDefault = false;
};
enum class ButtonKind { Push, Check, Radio };
using ButtonPainter = void (*)(Canvas canvas, const ButtonLook& look);
void RegisterButtonClass(std::string_view name, ButtonKind kind, ButtonPainter painter);

} // namespace kv
