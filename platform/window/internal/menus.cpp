/*
 * Turns lists of MenuItem into Qt menus and brings the chosen command back to a window as a
 * message. AddItems builds the tree for the menu bar and for popups alike; a popup runs in the
 * layer's own nested loop through DispatchUntil, so windows go on painting while it is open.
 * Disabled commands and system menu items are kept in the Frame, not in the Qt objects.
 */
#include "platform/window/internal/frame.h"
#include "platform/window/loop.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace kv {

using namespace window;

namespace {

using Choose = std::function<void(int command)>;

// Negative, to stay apart from a dialog's own items, which must not use these two values.
constexpr int MoveCommand = -1;
constexpr int CloseCommand = -2;

void AddItems(QWidget& menu, const std::vector<MenuItem>& items, const Choose& choose) {
    for (const MenuItem& item : items) {
        if (!item.items.empty()) {
            auto* submenu = new QMenu(ToQt(item.text), &menu);
            AddItems(*submenu, item.items, choose);
            menu.addAction(submenu->menuAction());
            continue;
        }
        QAction* action = menu.addAction(ToQt(item.text));
        action->setSeparator(item.text.empty());
        action->setEnabled(!item.greyed);
        // choose is copied, as the actions outlive this call.
        QObject::connect(action, &QAction::triggered, [choose, command = item.command] { choose(command); });
    }
}

std::optional<int> RunMenu(const std::vector<MenuItem>& items, Point at) {
    std::optional<int> chosen;
    QMenu menu;
    AddItems(menu, items, [&](int command) { chosen = command; });
    // popup returns at once. Closing the menu ends the loop, and without a choice the answer stays
    // empty.
    menu.popup({at.x, at.y});
    DispatchUntil([&] { return !menu.isVisible(); });
    return chosen;
}

Frame* FrameOf(Window window) {
    return window ? Find(window)->frame : nullptr;
}

} // namespace

void SetMenu(Window mainWindow, const std::vector<MenuItem>& items) {
    Frame* frame = FrameOf(mainWindow);
    if (frame == nullptr)
        return;
    delete frame->menuBar;
    frame->menuBar = new QMenuBar(frame);
    frame->menuBar->setNativeMenuBar(false);
    // The disabled set is looked up at the moment of the choice, so the items need no update when
    // it changes.
    AddItems(*frame->menuBar, items, [=](int command) {
        if (!frame->disabledCommands.contains(command) && AcceptsInput(mainWindow))
            PostCommand(mainWindow, command);
    });
    frame->layOutClient();
}

void EnableMenuItem(Window mainWindow, int command, bool enable) {
    if (Frame* frame = FrameOf(mainWindow); frame != nullptr && enable)
        frame->disabledCommands.erase(command);
    else if (frame != nullptr)
        frame->disabledCommands.insert(command);
}

void window::OpenMenuBar(Window mainWindow, const Key& key) {
    QMenuBar* bar = FrameOf(mainWindow)->menuBar;
    if (bar == nullptr || !AcceptsInput(mainWindow))
        return;
    for (QAction* action : bar->actions()) {
        // F10 matches the first entry; a letter matches by mnemonic, so the key F opens "&File".
        if (key.code != VK_F10 && key.code != MnemonicOf(action->text().toStdString()))
            continue;
        if (QMenu* menu = action->menu()) {
            bar->setActiveAction(action);
            // front() exists because AddItems makes no submenu out of an empty list.
            menu->setActiveAction(menu->actions().front());
        } else {
            action->trigger();
        }
        return;
    }
}

bool window::IsToolkitMenuActive() {
    return QApplication::activePopupWidget() != nullptr ||
           qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr;
}

void TrackPopupMenu(Window owner, const std::vector<MenuItem>& items, Point at) {
    if (const std::optional<int> command = RunMenu(items, at))
        PostCommand(owner, *command);
}

Point GetCursorPos() {
    return {QCursor::pos().x(), QCursor::pos().y()};
}

void SetSystemMenuItems(Window dialog, std::vector<MenuItem> items) {
    if (Frame* frame = FrameOf(dialog))
        frame->systemMenuItems = std::move(items);
}

void window::OpenSystemMenu(Window dialog) {
    // The dialog may set its items in answer to this, or be destroyed, so the frame is looked up
    // only afterwards.
    SendMessage(dialog, {WM_INITMENUPOPUP});
    if (FrameOf(dialog) == nullptr)
        return;
    std::vector<MenuItem> items = FrameOf(dialog)->systemMenuItems;
    items.insert(items.end(), {{}, {"&Move", MoveCommand}, {"&Close\tAlt+F4", CloseCommand}});
    const std::optional<int> command = RunMenu(items, ClientToScreen(dialog, {}).origin());
    if (command == MoveCommand && dialog)
        FrameOf(dialog)->windowHandle()->startSystemMove();
    else if (command)
        PostMessage(dialog, {command == CloseCommand ? WM_CLOSE : WM_SYSCOMMAND, *command});
}

// True means that the key is used up and must not be dispatched as well. Alt has to match exactly,
// so an entry for plain F5 does not answer Alt+F5, and a key with Control matches nothing.
bool TranslateAccelerator(Window window, std::span<const Accelerator> table, const Message& message) {
    const Key& key = message.key;
    if ((message.id != WM_KEYDOWN && message.id != WM_SYSKEYDOWN) || key.control || !AcceptsInput(window) ||
        GetTopWindow(message.window) != GetTopWindow(window))
        return false;
    const auto entry = std::find_if(table.begin(), table.end(), [&](const Accelerator& each) {
        return each.keyCode == key.code && each.alt == key.alt;
    });
    if (entry != table.end())
        SendCommand(window, entry->command);
    return entry != table.end();
}

} // namespace kv
