#include "shell/app/toolbar.h"

#include "shell/reminders/clock_window.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

#include <algorithm>

namespace kv::shell {
namespace {

constexpr int DatePanelId = 1;
constexpr int ClockId = 2;
constexpr int ClockHeight = 25;
constexpr int DateTimer = 1;
/// The first button's top edge lies under the clock's lower one.
constexpr int ButtonsTop = ClockHeight - 2;
constexpr int SmallestButtonHeight = 40;
/// Only on a strip with more room than this below the clock do the buttons grow, and then they leave the date
/// panel 126 to 135 pixels.
constexpr int TallStripRoom = 566;
constexpr int DatePanelRoom = 126;
constexpr int DateTop = 1;

const ToolEntry& ToolOf(Window button) {
    const std::span<const ToolEntry> tools = ToolEntries();
    return *std::find_if(tools.begin(), tools.end(),
                         [&](const ToolEntry& tool) { return tool.command == GetControlId(button); });
}

void PaintStateBitmap(Window button, Canvas canvas) {
    const Rect client = GetClientRect(button);
    // The buttons take no keys, so no letter of theirs is underlined.
    std::string caption(ToolOf(button).caption);
    std::erase(caption, '&');
    canvas.setFont({.height = client.height > SmallestButtonHeight ? 15 : 13});
    DrawBitmapButton(canvas, {.rect = client.shrunk(1, 0),
                              .caption = caption,
                              .picture = std::string(ToolOf(button).picture),
                              .pressed = WindowData<bool>(button)});
}

Result TwoDButtonWndProc(Window button, const Message& message) {
    switch (message.id) {
    case WM_PAINT: PaintStateBitmap(button, message.canvas()); return 0;
    case WM_LBUTTONDOWN: PostCommand(GetParent(button), GetControlId(button)); return 0;
    case WM_BUTTON_QUERY: return WindowData<bool>(button) ? 1 : 0;
    case WM_BUTTON_STATE:
        WindowData<bool>(button) = message.lParam != 0;
        InvalidateWindow(button);
        return 0;
    default: return DefWindowProc(button, message);
    }
}

void PaintDatePanel(Window panel, Canvas canvas) {
    WindowData<std::string>(panel) = A4TODAY();
    canvas.setFont({.height = 17, .width = 5});
    canvas.textIn({0, DateTop, GetClientRect(panel).width, 20},
                  A4FORMAT(A4TODAY(), IsMonthFirst() ? "MMM DD CCYY" : "DD MMM CCYY"), colour::Green,
                  DT_CENTER | DT_TOP);
}

Result MainWindowDateWndProc(Window panel, const Message& message) {
    switch (message.id) {
    case WM_CREATE: SetTimer(panel, DateTimer, std::chrono::seconds(10)); return 0;
    case WM_PAINT: PaintDatePanel(panel, message.canvas()); return 0;
    case WM_TIMER:
        if (WindowData<std::string>(panel) != A4TODAY())
            InvalidateWindow(panel);
        return 0;
    default: return DefWindowProc(panel, message);
    }
}

void CreateToolButtons(Window toolbar) {
    CreateWindow(toolbar, Custom(std::string(ClockClass), ClockId, {}));
    for (const ToolEntry& tool : ToolEntries())
        CreateWindow(toolbar, Custom("TWODBUTTON", tool.command, {}));
    CreateWindow(toolbar, Custom("MAINWNDDATE", DatePanelId, {}));
}

void LayOutToolbar(Window toolbar) {
    const Rect client = GetClientRect(toolbar);
    const int count = static_cast<int>(ToolEntries().size());
    const int room = client.height - ButtonsTop;
    const int height = room > TallStripRoom ? (room - DatePanelRoom) / count : SmallestButtonHeight;
    MoveWindow(toolbar[ClockId], {0, 0, client.width, ClockHeight});
    int top = ButtonsTop;
    for (const ToolEntry& tool : ToolEntries()) {
        MoveWindow(toolbar[tool.command], {0, top, client.width, height});
        top += height;
    }
    MoveWindow(toolbar[DatePanelId], Rect::fromEdges(0, top, client.width, client.height));
}

Result ToolbarWndProc(Window toolbar, const Message& message) {
    switch (message.id) {
    case WM_CREATE: CreateToolButtons(toolbar); return 0;
    case WM_SIZE: LayOutToolbar(toolbar); return 0;
    case WM_COMMAND: PostCommand(MainWindow, message.command()); return 0;
    case WM_BUTTON_QUERY:
    case WM_BUTTON_STATE: return SendMessage(toolbar[message.command()], message);
    default: return DefWindowProc(toolbar, message);
    }
}

} // namespace

void RegisterToolbarClasses() {
    RegisterClockClasses();
    RegisterClass({"toolbar", ToolbarWndProc, colour::Black});
    RegisterClass({"TWODBUTTON", TwoDButtonWndProc});
    RegisterClass({"MAINWNDDATE", MainWindowDateWndProc});
}

Window CreateToolbar(Window mainWindow) {
    return CreateWindow(mainWindow, Custom("toolbar", 0, {}));
}

} // namespace kv::shell
