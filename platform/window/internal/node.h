// What the layer knows about each window, and about the desktop as a whole.
//
// Any message may destroy any window. So a Node pointer is never kept across a message, except by the
// message's own receiver, which SendMessage keeps alive; its widgets are gone as soon as it is destroyed.
#pragma once

#include "platform/window/dialog.h"
#include "platform/window/internal/toolkit.h"
#include "platform/window/menu.h"

#include <QImage>
#include <QWidget>

#include <deque>
#include <map>

namespace kv::window {

struct Node;
class Frame;

/// The widget of a window that draws itself. The toolkit only copies its backing image to the screen.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent);

    void setBackground(std::optional<Colour> background);
    /// Made on first use, so that a window with nothing but a background costs no memory.
    QImage& backing();
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Colour> background_;
    QImage backing_;
};

/// The behaviour of a standard control, which stands in for DefWindowProc.
class Control {
public:
    explicit Control(Node& owner) : node(owner) {}
    virtual ~Control() = default;

    /// Nothing leaves the message to the handling that all windows share.
    virtual std::optional<Result> handle(const Message& message) = 0;
    /// The font, the colours, the text limit or the enabling has changed.
    virtual void restyle() {}

protected:
    /// Sent to the parent, or posted when it stems from a toolkit signal.
    void notify(Notification notification) const;
    void notifyLater(Notification notification) const;

    Node& node;
};

struct Node : ControlTemplate {
    Window self;
    Window parent; ///< None for a top window.
    Window owner;  ///< Only for a top window.
    std::vector<Window> children;

    WindowProc proc = DefWindowProc;
    std::unique_ptr<Control> control;
    std::any data;

    QWidget* widget = nullptr;  ///< The whole window.
    Surface* surface = nullptr; ///< The client area, unless a toolkit control fills it.
    Frame* frame = nullptr;     ///< The widget again, for a top window.

    bool isDialog = false;
    bool doubleClicks = false;
    bool painting = false;
    bool dying = false;
    Window lastFocus; ///< In a dialog or a top window.
    std::optional<int> dialogResult;

    bool has(unsigned styles) const { return (style & styles) != 0; }
};

struct Timer {
    Milliseconds period;
    Milliseconds due;
};

struct Desktop {
    std::map<Window, std::shared_ptr<Node>> nodes;
    Window mainWindow;
    Window focus;
    Window capture;
    std::vector<Window> modals;
    std::vector<Window> invalid;
    std::deque<Message> posted;
    std::map<std::pair<Window, int>, Timer> timers;
    int waitCursors = 0;
    bool quitting = false;
    bool sessionEnding = false;
};
extern Desktop desktop;

/// Null for a window that is gone.
Node* Find(Window window);
/// The control behind a window, when it is of that kind.
template <typename Kind>
Kind* ControlOf(Window window) {
    const Node* node = Find(window);
    return node != nullptr ? dynamic_cast<Kind*>(node->control.get()) : nullptr;
}

/// A factory gives the node its widget when that is not a plain surface.
using ControlFactory = std::function<std::unique_ptr<Control>(Node& node, QWidget* parent)>;
void RegisterControlClass(std::string_view name, ControlFactory factory);
void RegisterEditClasses();
void RegisterListClasses();
void RegisterSimpleClasses();

Node& NewNode(const ControlTemplate& control);
void AttachSurface(Node& node, QWidget* parent);
void AttachToParent(Node& node, Window parent);
Window WindowOfWidget(const QWidget* widget);

/// It and its parents are enabled.
bool IsEnabledThroughout(Window window);
bool IsBehindModal(Window window);
bool AcceptsInput(Window window);

/// Paints one invalid window; false when there is none.
bool PaintNext();
void ShowWaitCursors(int count);

// focus.cpp
void ApplyToolkitFocus();
/// Moves the focus on when its window is gone, hidden or disabled.
void RepairFocus();
void FocusLastOrFirst(Window dialog);
/// The visible windows in a dialog, in tab order. Those inside a tab stop are not listed.
std::vector<Window> ControlsInOrder(Window dialog);
bool IsTabStop(Window window);
Window NextTabStop(Window dialog, Window from, int direction);
/// As the keyboard does it: an edit's text is selected.
void FocusByKey(Window control);

// buttons.cpp
std::optional<ButtonKind> ButtonKindOf(Window window);
std::vector<Window> RadioGroupOf(Window radio);
void ClickButton(Window button);
/// The character after "&" in upper case, or 0.
char MnemonicOf(std::string_view text);

} // namespace kv::window
