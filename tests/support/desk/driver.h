// Runs a whole program inside the test, on an 800x600 screen without a display, and works it through the
// toolkit's own path for keys and clicks. The program runs until it has nothing left to do, be that in its
// main loop or in any dialog, and then the test goes on; so a test reads as a plain sequence of steps.
#pragma once

#include "platform/window/dialog.h"
#include "tests/support/desk/fiber.h"
#include "tests/support/machine.h"

namespace kv::test {

class Driver {
public:
    explicit Driver(Machine& machine) : machine_(machine) {}
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() { endSession(); }

    /// $KORVANE_TEST_SCREEN, such as "1280x720", chooses another screen.
    void run(std::function<int()> program);
    bool isRunning() const { return fiber_ && !fiber_->hasFinished(); }
    /// As logging out does.
    void endSession();
    /// Lets the program handle whatever is waiting. Every step below ends with it.
    void settle();
    /// Has the program run an action as if a message had asked for it, so that it may open a modal dialog.
    void call(std::function<void()> action);

    /// The topmost modal dialog, or else the main window.
    Window top() const { return GetActiveWindow(); }
    std::string caption() const { return GetWindowText(top()); }
    /// The control of that id anywhere in top(), a visible one if there is one. Fails the test without any.
    Window operator[](int id) const;
    std::string text(int id) const { return GetWindowText((*this)[id]); }
    bool isEnabled(int id) const { return IsWindowEnabled((*this)[id]); }
    int focusedId() const { return GetControlId(GetFocus()); }
    /// The texts of a list's rows, without empty ones at the end.
    std::vector<std::string> rows(int listId) const;

    /// Keys by name, separated by blanks: "Tab Down Alt+D Ctrl+PgDown Shift+Tab Return Esc Space F3".
    void press(std::string_view keys);
    /// UTF-8, so that it can also type what Korvane must refuse.
    void type(std::string_view text);
    /// Clicks into an edit and types over all of its text.
    void fill(int id, std::string_view text);

    void click(int id) { click((*this)[id]); }
    void click(Window window) { click(window, GetClientRect(window).centre()); }
    void click(Window window, Point at);
    void doubleClick(Window window, Point at);
    /// These scroll the row into view first.
    void clickRow(int listId, int row);
    void doubleClickRow(int listId, int row);
    void turnWheel(Window window, int steps);
    /// As the minimize box of its frame does.
    void minimize(Window window);
    /// As the desktop asks a window to close, with its close box or a key of its own.
    void closeFrame(Window window);
    bool isMinimized(Window window) const;
    /// As a window manager moves a top window's frame.
    void moveFrame(Window window, Point to);
    /// Where the frame lies on the screen, with whatever the desktop draws around it.
    Rect frameRect(Window window) const;
    /// What a top window asks the desktop to draw and to offer: "caption, system menu, minimize box,
    /// maximize box, close box, sizing border", or some of that.
    std::string frameOffer(Window window) const;
    /// Of whichever of the program's windows the desktop keeps in front with the keyboard, the help among
    /// them.
    std::string activeTitle() const;

    /// Moves the clock in one jump; each timer that fell due ticks once.
    void advance(Milliseconds duration);
    /// For what comes from outside the program, such as a modem's answer. Fails the test after 20 real
    /// seconds.
    void waitUntil(const std::function<bool()>& done);

    /// The colour on the screen at a point of a window.
    Colour pixel(Window window, Point at) const;
    /// The first column of the rectangle, counted in the window, in which anything but the ground's colour
    /// shows: where what is drawn there begins. The rectangle's right edge when nothing is.
    int inkFrom(Window window, const Rect& rect, Colour ground) const;
    /// Where what is drawn in a list's row begins from a place on, both counted from the row's left edge:
    /// inkFrom() between the row's rules and inside its frame, a little way on from there.
    int rowInkFrom(int listId, int row, int from, Colour ground) const;
    /// What a window has drawn in a rectangle, pixel by pixel of the screen however it is scaled: a line a
    /// row, "." where the colour is the ground's and "#" where it is anything else.
    std::string inkMap(Window window, const Rect& rect, Colour ground) const;
    /// Saves the screen as NAME.png in $KORVANE_SCREENSHOTS, when that is set.
    void screenshot(std::string_view name) const;

private:
    Point revealRow(Window list, int row);

    Machine& machine_;
    std::unique_ptr<Fiber> fiber_;
};

} // namespace kv::test
