// How push buttons, check boxes and radio buttons behave. Their painters are in BWCC.DLL.
#include "platform/system/charset.h"
#include "platform/window/internal/node.h"

namespace kv {
namespace window {
namespace {

// Holds the pressed and checked state and hands all drawing to the painter. The mouse and the
// space bar both end in ClickButton, which changes the check mark and notifies the parent.
class Button : public Control {
public:
    Button(Node& owner, ButtonKind buttonKind, ButtonPainter painter)
        : Control(owner), kind(buttonKind), painter_(painter) {}

    std::optional<Result> handle(const Message& message) override {
        switch (message.id) {
        case WM_PAINT: paint(); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateWindow(node.self); return 0;
        case WM_LBUTTONDOWN:
            // Without WS_TABSTOP a button can be clicked while the focus stays where it was.
            if (node.has(WS_TABSTOP))
                SetFocus(node.self);
            showPressed(true);
            return 0;
        // Outside the rectangle the button comes up, so a release there finds it unpressed and
        // clicks nothing.
        case WM_MOUSEMOVE: showPressed(GetClientRect(node.self).contains(message.point)); return 0;
        case WM_LBUTTONUP:
            // showPressed stands first so that the button comes up even when input is not
            // accepted. Its answer, the state before the release, decides whether this was a
            // click.
            if (showPressed(false) && AcceptsInput(node.self))
                ClickButton(node.self);
            return 0;
        case WM_KEYDOWN:
            // The space bar clicks as it goes down, with no pressed look in between. Backspace
            // goes on to the parent, and other keys are swallowed.
            if (message.key.code == VK_SPACE)
                ClickButton(node.self);
            else if (message.key.code == VK_BACK)
                SendMessage(node.parent, message);
            return 0;
        default: return std::nullopt;
        }
    }

    const ButtonKind kind;
    bool checked = false;

private:
    /// Answers whether it was pressed before.
    bool showPressed(bool pressed) {
        InvalidateWindow(node.self);
        return std::exchange(pressed_, pressed);
    }

    void paint() const {
        Canvas canvas(node.self);
        canvas.setFont(node.font);
        painter_(canvas, {.rect = GetClientRect(node.self),
                          .caption = node.text,
                          .picture = node.picture,
                          .textColour = node.textColour,
                          .enabled = !node.has(WS_DISABLED),
                          .pressed = pressed_,
                          .focused = GetFocus() == node.self,
                          .checked = checked,
                          .isDefault = node.has(BS_DEFAULT)});
    }

    ButtonPainter painter_;
    bool pressed_ = false;
};

void ShowChecked(Window window, bool checked) {
    // Repaints only when the state really changes, and does nothing for a window that is not a
    // button.
    if (auto* button = ControlOf<Button>(window);
        button != nullptr && std::exchange(button->checked, checked) != checked)
        InvalidateWindow(window);
}

} // namespace

std::optional<ButtonKind> ButtonKindOf(Window window) {
    const auto* button = ControlOf<Button>(window);
    return button != nullptr ? std::optional(button->kind) : std::nullopt;
}

// Collects siblings in runs, starting afresh at each boundary until the run with the given button
// is complete. For radio buttons A, B, C with WS_GROUP, and D, asking for D gathers A and B, drops
// them at C and answers C and D.
std::vector<Window> RadioGroupOf(Window radio) {
    std::vector<Window> group;
    bool found = false;
    for (const Window sibling : GetChildren(GetParent(radio))) {
        const bool isRadio = ButtonKindOf(sibling) == ButtonKind::Radio;
        // Any sibling that is not a radio button is a boundary too, even a label between two of
        // them.
        if (!isRadio || Find(sibling)->has(WS_GROUP)) {
            if (found)
                break;
            group.clear();
        }
        if (isRadio)
            group.push_back(sibling);
        // Set only after the boundary test, so that a button which itself has WS_GROUP opens its
        // group instead of ending the search.
        found |= sibling == radio;
    }
    return group;
}

void ClickButton(Window button) {
    const std::optional<ButtonKind> kind = ButtonKindOf(button);
    // A radio button is always set and a check box flips. This comes before the command, so the
    // parent's handler already reads the new state.
    if (kind && kind != ButtonKind::Push)
        SetChecked(button, kind == ButtonKind::Radio || !IsChecked(button));
    SendCommand(GetParent(button), GetControlId(button));
}

// A doubled "&" is skipped as a pair: in "R&&D &Go" the search resumes at "D" and answers "G". A
// lone "&" at the end counts for nothing, and without a mnemonic the answer is 0.
char MnemonicOf(std::string_view text) {
    for (std::size_t at = text.find('&'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('&', at + 2)) {
        if (text[at + 1] != '&')
            return UpperCase(text[at + 1]);
    }
    return 0;
}

} // namespace window

using namespace window;

void RegisterButtonClass(std::string_view name, ButtonKind kind, ButtonPainter painter) {
    // Captured by value, because the factory runs later, whenever a control of the class is made.
    RegisterControlClass(name,
                         [=](Node& node, QWidget*) { return std::make_unique<Button>(node, kind, painter); });
}

bool IsChecked(Window button) {
    const auto* control = ControlOf<Button>(button);
    return control != nullptr && control->checked;
}

void SetChecked(Window button, bool checked) {
    // Clears the whole group, this button included, before setting it below. Unchecking a radio
    // button leaves the others alone, so a group can end up with none checked.
    if (checked && ButtonKindOf(button) == ButtonKind::Radio) {
        for (const Window other : RadioGroupOf(button))
            ShowChecked(other, false);
    }
    ShowChecked(button, checked);
}

} // namespace kv
