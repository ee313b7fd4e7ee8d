// The life of a window, and the messages that all windows share.
#include "platform/system/charset.h"
#include "platform/window/internal/frame.h"

#include <QApplication>

namespace kv {
namespace window {
namespace {

// Keyed by the upper-case name, as controlClasses is; a lookup must fold its key the same way to
// find anything.
std::map<std::string, WindowClass> classes;
std::map<std::string, ControlFactory> controlClasses;

// Must run before AttachSurface, which hands the node's background to the surface. An unregistered
// name ends the program, since qFatal does not return.
void ApplyClass(Node& node) {
    const auto found = classes.find(UpperCase(node.className));
    if (found == classes.end())
        qFatal("There is no window class \"%s\"", node.className.c_str());
    node.proc = found->second.proc;
    node.doubleClicks = found->second.doubleClicks;
    if (!node.background)
        node.background = found->second.background;
}

// Climbs one step; the next window gets the same message and, if its procedure leaves it to
// DefWindowProc, comes back here. Alt+F in a dialog's edit can thus rise through the dialog and
// its owner to the main window's menu bar. Without a parent or owner the climb ends, as
// SendMessage finds no node.
void PassSystemKeyOn(const Node& node, const Message& message) {
    const Key& key = message.key;
    if (node.frame != nullptr && node.frame->kind() == Frame::Kind::Captioned && key.code == VK_SPACE)
        OpenSystemMenu(node.self);
    else if (node.self == desktop.mainWindow)
        OpenMenuBar(node.self, key);
    else
        SendMessage(node.parent ? node.parent : node.owner, message);
}

} // namespace

Desktop desktop;

// The pointer may be stale after any message is sent, as the receiver can destroy the window. Look
// it up again then, or hold the shared pointer.
Node* Find(Window window) {
    const auto found = desktop.nodes.find(window);
    return found != desktop.nodes.end() ? found->second.get() : nullptr;
}

Window WindowOfWidget(const QWidget* widget) {
    // A top-level widget is still compared, but the climb stops there, so a floating window's
    // widgets are never taken for those of the window behind it.
    for (; widget != nullptr; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        for (const auto& [window, node] : desktop.nodes) {
            if (node->widget == widget)
                return window;
        }
    }
    return {};
}

void RegisterControlClass(std::string_view name, ControlFactory factory) {
    controlClasses[UpperCase(name)] = std::move(factory);
}

// Ids count up from 1, so a default Window, with id 0, never names a node.
Node& NewNode(const ControlTemplate& control) {
    static std::uint32_t lastId = 0;
    const Window window(++lastId);
    return *(desktop.nodes[window] = std::make_shared<Node>(Node{control, window}));
}

void AttachSurface(Node& node, QWidget* parent) {
    node.widget = node.surface = new Surface(parent);
    node.surface->setBackground(node.background);
}

void AttachToParent(Node& node, Window parent) {
    node.parent = parent;
    Find(parent)->children.push_back(node.self);
    node.widget->setGeometry(ToQt(node.rect));
    node.widget->setFocusPolicy(Qt::NoFocus); // Only SetFocus moves the focus.
    node.widget->setAttribute(Qt::WA_TransparentForMouseEvents, node.has(WS_TRANSPARENT));
}

void Control::notify(Notification notification) const {
    SendCommand(node.parent, node.id, notification);
}

void Control::notifyLater(Notification notification) const {
    PostCommand(node.parent, node.id, notification);
}

} // namespace window

using namespace window;

// Still true during WM_DESTROY, since DestroyWindow erases the node only afterwards.
Window::operator bool() const {
    return Find(*this) != nullptr;
}

Window Window::operator[](int controlId) const {
    for (const Window child : GetChildren(*this)) {
        if (GetControlId(child) == controlId)
            return child;
    }
    return {};
}

void RegisterClass(WindowClass windowClass) {
    const std::string name = UpperCase(windowClass.name);
    classes[name] = std::move(windowClass);
}

Window CreateWindow(Window parent, const ControlTemplate& control) {
    // A dying parent is refused because DestroyWindow goes through its children once; a child
    // added during that would be left behind.
    if (!parent || Find(parent)->surface == nullptr || Find(parent)->dying)
        return {};
    QWidget* host = Find(parent)->surface;
    Node& node = NewNode(control);
    const Window window = node.self;
    if (const auto factory = controlClasses.find(UpperCase(control.className));
        factory != controlClasses.end())
        node.control = factory->second(node, host);
    else
        ApplyClass(node);

    if (node.has(WS_FLOATING)) {
        AttachFrame(node, Frame::Kind::Floating, parent);
        PlaceFrame(node, control.rect);
    } else {
        if (node.widget == nullptr)
            AttachSurface(node, host);
        AttachToParent(node, parent);
    }
    if (node.control)
        node.control->restyle();
    // From here on only the handle is used, not node: a handler may destroy the window, and the
    // caller then gets a handle that tests false.
    SendMessage(window, {WM_CREATE});
    SendMessage(window, {WM_SIZE});
    ShowWindow(window, (GetWindowStyle(window) & WS_HIDDEN) == 0);
    InvalidateWindow(window);
    return window;
}

Window CreateMainWindow(std::string_view className, std::string_view title, std::string_view icon) {
    Node& node =
        NewNode({.className = std::string(className), .text = std::string(title), .style = WS_HIDDEN});
    ApplyClass(node);
    AttachFrame(node, Frame::Kind::Main, {});
    QApplication::setWindowIcon(PictureIcon(icon));
    // Set before WM_CREATE so that the handler already finds the main window here.
    desktop.mainWindow = node.self;
    SendMessage(desktop.mainWindow, {WM_CREATE});
    return desktop.mainWindow;
}

void DestroyWindow(Window window) {
    if (!window || std::exchange(Find(window)->dying, true))
        return;
    // Keeps the node alive past its removal from the map, until its widget is deleted at the end.
    const std::shared_ptr<Node> node = desktop.nodes[window];
    // Gathered first, because each DestroyWindow erases from the map that this loop walks.
    std::vector<Window> owned;
    for (const auto& [other, otherNode] : desktop.nodes) {
        if (otherNode->owner == window)
            owned.push_back(other);
    }
    for (const Window dialog : owned)
        DestroyWindow(dialog);
    if (IsWithin(desktop.focus, window))
        desktop.focus = {};

    SendMessage(window, {WM_DESTROY});
    // GetChildren gives a copy, so the children can strike themselves off the real list during the
    // loop.
    for (const Window child : GetChildren(window))
        DestroyWindow(child);
    if (Node* parent = Find(node->parent))
        std::erase(parent->children, window);
    std::erase_if(desktop.timers, [&](const auto& timer) { return timer.first.first == window; });
    desktop.nodes.erase(window);

    // A child or a dialog that is still in the middle of its own destruction deletes its widget itself.
    for (const auto& [other, otherNode] : desktop.nodes) {
        // Qt deletes child widgets with their parent. If a child's WM_DESTROY handler destroys the
        // parent, the loop above skips the child as dying and it is still in the map here, so its
        // widget must be cut loose before the delete below.
        if (otherNode->parent == window || otherNode->owner == window)
            otherNode->widget->setParent(nullptr);
    }
    node->surface = nullptr;
    node->frame = nullptr;
    delete std::exchange(node->widget, nullptr);
}

Result SendMessage(Window window, Message message) {
    const auto found = desktop.nodes.find(window);
    if (found == desktop.nodes.end())
        return 0;
    // The procedure lives in the node, so a window that destroys itself in mid-message would
    // otherwise free the function being run.
    const std::shared_ptr<Node> keptAlive = found->second;
    message.window = window;
    return keptAlive->proc(window, message);
}

void PostMessage(Window window, Message message) {
    message.window = window;
    desktop.posted.push_back(std::move(message));
}

Result DefWindowProc(Window window, const Message& message) {
    Node* node = Find(window);
    if (node == nullptr)
        return 0;
    // A control sees the message first; only nullopt lets the defaults below run, so an answer of
    // 0 counts as handled.
    if (const std::optional<Result> result = node->control ? node->control->handle(message) : std::nullopt)
        return *result;

    switch (message.id) {
    case WM_GETTEXT: message.text() = node->text; break;
    case WM_SETTEXT:
        node->text = message.text();
        if (node->frame != nullptr) {
            node->frame->setWindowTitle(ToQt(node->text));
            node->frame->update();
        }
        InvalidateWindow(window);
        break;
    case WM_CLOSE: DestroyWindow(window); break;
    case WM_SYSKEYDOWN: PassSystemKeyOn(*node, message); break;
    case WM_OPEN_SYSTEM_MENU: OpenSystemMenu(window); break;
    default: break;
    }
    return 0;
}

// ---- The family

Window GetParent(Window window) {
    return window ? Find(window)->parent : Window();
}

std::vector<Window> GetChildren(Window window) {
    return window ? Find(window)->children : std::vector<Window>();
}

Window GetTopWindow(Window window) {
    while (GetParent(window))
        window = GetParent(window);
    return window;
}

// Climbing past the last parent leaves an empty handle, hence false. Owners are not climbed, so a
// dialog is not within its owner.
bool IsWithin(Window window, Window ancestor) {
    while (window && window != ancestor)
        window = GetParent(window);
    return bool(window);
}

int GetControlId(Window window) {
    return window ? Find(window)->id : 0;
}

unsigned GetWindowStyle(Window window) {
    return window ? Find(window)->style : 0;
}

// Calls for windows that are gone share one slot, so WindowData has something to refer to, but
// what is put there belongs to no window.
std::any& WindowDataSlot(Window window) {
    static std::any nowhere;
    return window ? Find(window)->data : nowhere;
}

} // namespace kv
