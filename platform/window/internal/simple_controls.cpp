// Texts, pictures and spin bars.
#include "platform/window/internal/node.h"

#include <array>

namespace kv {
namespace window {
namespace {

constexpr int NoId = -1;

// Paints its picture first and its text over it; everything but WM_PAINT is left to the shared
// handling.
class StaticControl : public Control {
public:
    using Control::Control;

    std::optional<Result> handle(const Message& message) override {
        if (message.id != WM_PAINT)
            return std::nullopt;
        Canvas canvas = message.canvas();
        const Rect client = GetClientRect(node.self);
        if (!node.picture.empty())
            canvas.picture(client, node.picture);
        // DT_LEFT stands where a style adds nothing, so the flags of several styles can be joined.
        // Without SS_NOPREFIX an "&" marks a mnemonic.
        const unsigned format = (node.has(SS_CENTER) ? DT_CENTER : DT_LEFT) |
                                (node.has(SS_RIGHT) ? DT_RIGHT : DT_LEFT) |
                                (node.has(SS_WRAP) ? DT_WORDBREAK | DT_TOP : DT_LEFT) |
                                (node.has(SS_NOPREFIX) ? DT_LEFT : DT_MNEMONIC);
        const int padding = node.background || node.has(WS_BORDER) ? 4 : 0;
        canvas.setFont(node.font);
        canvas.textIn(client.shrunk(padding, 0), node.text,
                      node.has(WS_DISABLED) ? colour::Grey : node.textColour, format);
        return 0;
    }
};

// Holds no value of its own: each step goes to the parent as WM_VSCROLL with this control's id and
// -1 or 1, and the release of the button as 0. A held button repeats through hold, which restarts
// one timer on every tick.
class SpinControl : public Control {
public:
    using Control::Control;

    std::optional<Result> handle(const Message& message) override {
        switch (message.id) {
        case WM_PAINT: paint(message.canvas()); return 0;
        // Keeps the dialog from using the arrow keys to move the focus.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateWindow(node.self); return 0;
        case WM_KEYDOWN: pressKey(message.key.code); return 0;
        // However far the wheel turned, one message makes at most one step.
        case WM_MOUSEWHEEL: step(std::clamp(message.step(), -1, 1)); return 0;
        case WM_LBUTTONDOWN:
            if (node.has(WS_TABSTOP))
                SetFocus(node.self);
            // The shared middle line is tested against the upper half first, so a press there
            // counts as up.
            hold(half(-1).contains(message.point) ? -1 : 1, FirstRepeat);
            return 0;
        // When a step has led to a modal box or the control was disabled, 0 stops the repeat; the
        // release then sends no closing 0.
        case WM_TIMER: hold(AcceptsInput(node.self) ? held_ : 0, NextRepeat); return 0;
        case WM_LBUTTONUP:
            if (held_ != 0) {
                hold(0, {});
                SendMessage(node.parent, {WM_VSCROLL, node.id, 0});
            }
            return 0;
        default: return std::nullopt;
        }
    }

private:
    static constexpr int RepeatTimer = 1;
    static constexpr Milliseconds FirstRepeat{400};
    static constexpr Milliseconds NextRepeat{90};

    void step(int direction) const {
        if (direction != 0)
            SendMessage(node.parent, {WM_VSCROLL, node.id, direction});
    }

    void pressKey(int code) const {
        if (code == VK_UP || code == VK_LEFT || code == VK_PRIOR)
            step(-1);
        else if (code == VK_DOWN || code == VK_RIGHT || code == VK_NEXT)
            step(1);
    }

    // The first repeat comes after 400 ms and the later ones 90 ms apart, since each WM_TIMER sets
    // the timer anew.
    void hold(int direction, Milliseconds untilRepeat) {
        held_ = direction;
        if (direction != 0)
            SetTimer(node.self, RepeatTimer, untilRepeat);
        else
            KillTimer(node.self, RepeatTimer);
        InvalidateWindow(node.self);
        // Comes last, because the parent may do anything in answer, even destroy this window.
        step(direction);
    }

    /// The halves share the line between them.
    Rect half(int direction) const {
        const Rect client = GetClientRect(node.self);
        const int middle = client.height / 2;
        return direction < 0 ? Rect{0, 0, client.width, middle + 1}
                             : Rect::fromEdges(0, middle, client.width, client.height);
    }

    void paint(const Canvas& canvas) const {
        const bool focused = GetFocus() == node.self;
        for (const int direction : {-1, 1}) {
            const Rect rect = half(direction);
            const Colour face = held_ == direction ? colour::Grey
                                : focused          ? colour::Navy
                                                   : Colour{224, 224, 224};
            canvas.box(rect, {64, 64, 64}, face);
            const Point centre = rect.centre();
            // With the centre at (10, 10) and direction -1 the base lies at y = 12 and the tip at
            // y = 8, so the arrow points up.
            const std::array<Point, 3> arrow = {{{centre.x - 4, centre.y - 2 * direction},
                                                 {centre.x + 4, centre.y - 2 * direction},
                                                 {centre.x, centre.y + 2 * direction}}};
            canvas.polygon(arrow, {},
                           node.has(WS_DISABLED) ? colour::Grey
                           : focused             ? colour::White
                                                 : colour::Black);
        }
    }

    // -1 or 1 while that half is pressed, otherwise 0.
    int held_ = 0;
};

} // namespace

// The names must match the class names in the templates below.
void RegisterSimpleClasses() {
    RegisterControlClass("Static",
                         [](Node& node, QWidget*) { return std::make_unique<StaticControl>(node); });
    RegisterControlClass("SpinBar", [](Node& node, QWidget*) { return std::make_unique<SpinControl>(node); });
}

} // namespace window

ControlTemplate Label(std::string text, Rect rect) {
    return {"Static", window::NoId, rect, std::move(text), WS_TRANSPARENT};
}

// Shows an "&" as it stands, unlike Label.
ControlTemplate Static(int id, Rect rect, std::string text) {
    return {"Static", id, rect, std::move(text), WS_TRANSPARENT | SS_NOPREFIX};
}

ControlTemplate Picture(int id, Rect rect, std::string picture) {
    return {"Static", id, rect, "", WS_TRANSPARENT, std::move(picture)};
}

ControlTemplate SpinBar(int id, Rect rect) {
    return {"SpinBar", id, rect};
}

ControlTemplate Custom(std::string className, int id, Rect rect) {
    return {std::move(className), id, rect};
}

} // namespace kv
