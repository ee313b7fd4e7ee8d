/*
 * Walks the tree of visible windows and describes each fault in a line of text. Check() compares a
 * child with its parent's client area and with its earlier siblings, then descends into it;
 * LayoutFaults() adds the test against the screen, from which the main window is exempt.
 */
#include "tests/support/desk/layout_check.h"

#include "platform/system/charset.h"
#include "platform/window/internal/node.h"
#include "shell/tools/tools.h"

namespace kv::test {
namespace {

using namespace window;

// An edit's text is left out, as it is content and not a label.
std::string NameOf(const Node& node) {
    return Format("%s %d \"%s\"", node.className.c_str(), node.id,
                  node.className.ends_with("Edit") ? "" : node.text.c_str());
}

/// The width that a fixed text needs; 0 where the text is the user's, or is wrapped.
int WidthNeeded(const Node& node) {
    std::string text = node.text;
    std::erase(text, '&');
    // "&Save " is measured as "Save"; a text of blanks alone becomes empty.
    const int width = TextWidth(node.font, text.substr(0, text.find_last_not_of(' ') + 1));
    if (const std::optional<ButtonKind> kind = ButtonKindOf(node.self)) {
        // A low button has its picture next to the text, a higher one has not. With a font 16 high
        // the limit is 42, and below it the text needs 28 more.
        const bool pictureBeside =
            !node.picture.empty() && GetClientRect(node.self).height < node.font.height + 26;
        return text.empty() ? 0 : width + (kind != ButtonKind::Push ? 20 : pictureBeside ? 28 : 4);
    }
    return node.className == "Static" && !node.has(SS_NOPREFIX | SS_WRAP) ? width : 0;
}

void Check(Window parent, std::vector<std::string>& faults) {
    std::vector<const Node*> earlier;
    for (const Window child : GetChildren(parent)) {
        if (!IsWindowVisible(child))
            continue;
        const Node& node = *Find(child);
        const QRect rect = ToQt(GetWindowRect(child));
        QRect room = ToQt(GetClientRect(parent));
        if (child == ToolbarWindow) // It runs out a little past the main window's right edge.
            room.setRight(rect.right());
        if (!rect.isEmpty() && !room.contains(rect))
            faults.push_back(NameOf(node) + " lies outside its parent");
        if (WidthNeeded(node) > rect.width())
            faults.push_back(NameOf(node) + " is clipped");
        if (ButtonKindOf(child) && node.text.empty() && node.picture.empty())
            faults.push_back(NameOf(node) + " has no label");
        // Only buttons and tab stops are compared, each pair once. Shrinking one rectangle by a
        // pixel all round lets neighbours share an edge.
        if (node.has(WS_TABSTOP) || ButtonKindOf(child)) {
            for (const Node* other : earlier) {
                if (ToQt(GetWindowRect(other->self)).intersects(rect.adjusted(1, 1, -1, -1)))
                    faults.push_back(NameOf(node) + " overlaps " + NameOf(*other));
            }
            earlier.push_back(&node);
        }
        Check(child, faults);
    }
}

} // namespace

std::vector<std::string> LayoutFaults(Window window) {
    std::vector<std::string> faults;
    if (window != desktop.mainWindow &&
        !ToQt(GetScreenRect()).contains(ToQt(GetWindowRect(GetTopWindow(window)))))
        faults.emplace_back("the dialog does not fit the screen");
    Check(window, faults);
    return faults;
}

} // namespace kv::test
