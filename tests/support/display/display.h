// A real X11 display with a window manager, for the built programs: Xvfb, openbox and xdotool.
#pragma once

#include "tests/support/display/child_process.h"

struct xcb_connection_t;

namespace kv::test {

/// While it lives, the programs that the test starts appear on it.
class Display {
public:
    explicit Display(std::string_view size = "1024x768");
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Of the window that has the keyboard.
    std::string activeTitle() const;
    /// What the window manager lets the user do with the window that has the keyboard: "_NET_WM_ACTION_MOVE"
    /// and the like.
    std::vector<std::string> activeAllowedActions() const;
    /// What the window manager shows the window that has the keyboard as: "_NET_WM_STATE_FULLSCREEN" and the
    /// like.
    std::vector<std::string> activeState() const;
    /// Where the frame that the window manager draws around the window that has the keyboard lies, with that
    /// window's client: "x,y widthxheight".
    std::string activeFrame() const;
    /// Asks the window manager, as a pager does, to show the window that has the keyboard fullscreen or no
    /// longer so, and waits until it has done that.
    void setActiveFullScreen(bool on) const;
    /// Waits until the active window's title begins with the text.
    [[nodiscard]] bool shows(std::string_view title) const;

    /// Keys as xdotool names them, separated by blanks: "alt+o x Return".
    void press(std::string_view keys) const;
    void type(std::string_view text) const;
    /// In the active window's own pixels; a negative coordinate counts from its far edge.
    void click(int x, int y) const;

private:
    std::uint32_t root() const;
    std::uint32_t activeWindow() const;
    std::uint32_t atom(std::string_view name) const;
    std::string property(std::uint32_t window, std::string_view name) const;
    std::vector<std::string> atomNames(const std::string& bytes) const;
    void tellWindowManager(std::uint32_t window, std::string_view message,
                           const std::vector<std::uint32_t>& data) const;
    /// Once the window manager has handled everything that was asked of it before.
    void awaitWindowManager() const;

    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> windowManager_;
    xcb_connection_t* connection_ = nullptr;
};

/// Copies the built program files into a host directory, and answers the path of one of them.
HostPath InstallProgram(const HostPath& directory, std::string_view name = "KVWIN.EXE");

} // namespace kv::test
