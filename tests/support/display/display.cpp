/*
 * Runs an X server and a window manager as child processes and drives the window that has the
 * keyboard. What a test reads comes over one xcb connection, mostly from properties that the
 * window manager keeps on the root window and on its clients; keys and clicks go out through
 * xdotool. The constructor sets DISPLAY for the whole process, so programs started after it
 * inherit the display. The active window is looked up afresh at each call, since it may change in
 * between.
 */
#include "tests/support/display/display.h"

#include "platform/system/charset.h"
#include "platform/system/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace kv::test {
namespace {

// xcb allocates replies with malloc, so they go back through free. A null reply, which stands for
// a failed request, is held as null, and callers test for it.
template <typename Reply>
auto Owned(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

// Returns after xdotool has exited, so calls in a row send their input in that order.
void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    EXPECT_EQ(ChildProcess(arguments).wait(), 0);
}

} // namespace

Display::Display(std::string_view size) {
    // The server chooses a free display, and writes its number once it listens.
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    server_.emplace(SplitCommandLine(Format("Xvfb -displayfd %d -nolisten tcp -noreset -screen 0 %sx24",
                                            ready[1], std::string(size).c_str())));
    // The server has its own copy of the writing end. With this one closed, the read below meets
    // the end of the pipe if the server dies, and does not wait forever.
    close(ready[1]);
    std::string name = ":";
    // The bytes "99" and a line end make the name ":99".
    for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        name += digit;
    close(ready[0]);

    // Must come before xcb_connect, which takes the display's name from this variable when it is
    // given none.
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    setenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" KV_FOREIGN_LEAKS, 1);
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0)
        throw std::runtime_error("Xvfb did not start");
    // openbox claims the screen a moment before it takes windows; its start-up command comes after that.
    windowManager_.emplace(
        std::vector<std::string>{"openbox", "--sm-disable", "--startup", "xdotool mousemove 1 1"});
    // The start-up command moves the pointer to 1,1, so an x of 1 shows that openbox has got that
    // far.
    EXPECT_TRUE(Eventually([&] {
        const auto pointer =
            Owned(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root()), nullptr));
        return pointer && pointer->root_x == 1;
    })) << "openbox did not start";
}

// Clients go before the server: the window manager is killed, the connection closed, and the
// server ended last. SIGTERM, unlike the SIGKILL of ChildProcess's destructor, lets the server
// remove its lock file and socket.
Display::~Display() {
    windowManager_.reset();
    xcb_disconnect(connection_);
    server_->end(SIGTERM);
}

std::uint32_t Display::root() const {
    return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

std::uint32_t Display::atom(std::string_view name) const {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, name.size(), name.data()), nullptr));
    // 0 is the atom that names nothing.
    return reply ? reply->atom : 0;
}

std::string Display::property(std::uint32_t window, std::string_view name) const {
    xcb_generic_error_t* error = nullptr;
    // The length is in units of four bytes, so at most 4096 bytes come back. A missing property
    // and a window that has gone both give an empty string.
    const auto value = Owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(name), XCB_ATOM_ANY, 0, 1024), &error));
    std::free(error);
    return value ? std::string(static_cast<char*>(xcb_get_property_value(value.get())),
                               xcb_get_property_value_length(value.get()))
                 : "";
}

std::vector<std::string> Display::atomNames(const std::string& bytes) const {
    std::vector<std::string> names;
    // Each atom takes four bytes: 8 bytes give up to two names, and a rest shorter than an atom is
    // passed over. Atoms that the server doesn't know are left out.
    for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= bytes.size(); at += sizeof(xcb_atom_t)) {
        xcb_atom_t atom = 0;
        std::memcpy(&atom, bytes.data() + at, sizeof atom);
        const auto name =
            Owned(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
        if (name)
            names.emplace_back(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}

void Display::tellWindowManager(std::uint32_t window, std::string_view message,
                                const std::vector<std::uint32_t>& data) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    // The event has room for five values, so data must not hold more. Those not given stay 0.
    std::copy(data.begin(), data.end(), std::begin(event.data.data32));
    // Such requests go to the root window, though the event names the window they are about. The
    // window manager receives them there because it has selected these events.
    xcb_send_event(connection_, 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // No reply is read here, so without this the request could stay in xcb's buffer.
    xcb_flush(connection_);
}

void Display::awaitWindowManager() const {
    // It answers the question about a window of ours in its turn.
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The window manager answers by setting _NET_FRAME_EXTENTS on the probe, which need not be
    // shown for that. The probe is new, so the property can't be left from an earlier question.
    tellWindowManager(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    EXPECT_TRUE(Eventually([&] { return !property(probe, "_NET_FRAME_EXTENTS").empty(); }))
        << "the window manager does not answer";
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
}

std::uint32_t Display::activeWindow() const {
    const std::string bytes = property(root(), "_NET_ACTIVE_WINDOW");
    std::uint32_t window = 0;
    // Without the property nothing is copied and the answer is 0, which is no window.
    std::memcpy(&window, bytes.data(), std::min(bytes.size(), sizeof window));
    return window;
}

std::string Display::activeTitle() const {
    return property(activeWindow(), "_NET_WM_NAME");
}

std::vector<std::string> Display::activeAllowedActions() const {
    return atomNames(property(activeWindow(), "_NET_WM_ALLOWED_ACTIONS"));
}

std::vector<std::string> Display::activeState() const {
    return atomNames(property(activeWindow(), "_NET_WM_STATE"));
}

// Adds the borders to the client area. A client of 300x200 at 101,121 with borders of 1, 1, 20 and
// 5 has the frame "100,101 302x225".
std::string Display::activeFrame() const {
    const std::uint32_t window = activeWindow();
    const auto size =
        Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // Geometry is relative to the parent, which may be the window manager's frame; this gives the
    // place on the screen.
    const auto place = Owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root(), 0, 0), nullptr));
    if (!size || !place)
        return "no window";
    std::array<std::int32_t, 4> extents{}; // Left, right, top, bottom.
    const std::string bytes = property(window, "_NET_FRAME_EXTENTS");
    // A window without the property has borders of 0, so its frame equals its client area.
    std::memcpy(extents.data(), bytes.data(), std::min(bytes.size(), sizeof extents));
    const auto [left, right, top, bottom] = extents;
    return Format("%d,%d %dx%d", place->dst_x - left, place->dst_y - top, size->width + left + right,
                  size->height + top + bottom);
}

void Display::setActiveFullScreen(bool on) const {
    // The numbers are the protocol's: 0 removes a state and 1 adds it. The message carries the
    // action, the state, an empty place for a second state, and the kind of sender.
    enum : std::uint32_t { Remove, Add };
    constexpr std::uint32_t FromPager = 2;
    tellWindowManager(activeWindow(), "_NET_WM_STATE",
                      {on ? Add : Remove, atom("_NET_WM_STATE_FULLSCREEN"), 0, FromPager});
    awaitWindowManager();
}

bool Display::shows(std::string_view title) const {
    if (Eventually([&] { return activeTitle().starts_with(title); }))
        return true;
    // The title is read again for the message, so it may be newer than the last one compared.
    ADD_FAILURE() << "the active window is \"" << activeTitle() << "\", not \"" << title << '"';
    return false;
}

void Display::press(std::string_view keys) const {
    Xdotool(SplitCommandLine("key " + std::string(keys)));
}

void Display::type(std::string_view text) const {
    // The text is one argument, so its blanks survive, and "--" keeps a text that begins with a
    // dash from being read as an option.
    Xdotool({"type", "--", std::string(text)});
}

void Display::click(int x, int y) const {
    const std::uint32_t window = activeWindow();
    const auto size =
        Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    ASSERT_TRUE(size) << "there is no window to click";
    // In a window 300 wide, an x of -10 becomes 290. The result is then turned into screen
    // coordinates, which mousemove expects.
    const auto place = Owned(xcb_translate_coordinates_reply(
        connection_,
        xcb_translate_coordinates(connection_, window, root(), x < 0 ? size->width + x : x,
                                  y < 0 ? size->height + y : y),
        nullptr));
    Xdotool(SplitCommandLine(Format("mousemove %d %d click 1", place->dst_x, place->dst_y)));
}

HostPath InstallProgram(const HostPath& directory, std::string_view name) {
    // Without options the copy takes the files of the directory but not its subdirectories, and
    // throws if one of them is there already.
    std::filesystem::copy(KV_PROGRAM_DIR, directory);
    return directory / name;
}

} // namespace kv::test
