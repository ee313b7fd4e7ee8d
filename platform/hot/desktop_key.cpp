#include "platform/hot/desktop_key.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb_keysyms.h>

namespace kv {
namespace {

constexpr int CtrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
constexpr int CapsLock = XCB_MOD_MASK_LOCK;
constexpr int NumLock = XCB_MOD_MASK_2;
constexpr int SentByClient = 0x80;

template <typename Reply>
auto Owned(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

} // namespace

DesktopKey::DesktopKey(char letter) : letter_(letter) {
    if (QGuiApplication::platformName() != "xcb")
        return;
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0)
        return;
    claim();
    // It rests until takePress has read what came, or it would keep a loop that takes no input from sleeping.
    wakeUp_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    QObject::connect(wakeUp_.get(), &QSocketNotifier::activated, [this] { wakeUp_->setEnabled(false); });
}

DesktopKey::~DesktopKey() {
    wakeUp_.reset();
    xcb_disconnect(connection_);
}

void DesktopKey::claim() {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
    const auto codes = Owned(xcb_key_symbols_get_keycode(symbols, std::tolower(letter_)));
    xcb_key_symbols_free(symbols);

    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_)); screens.rem > 0;
         xcb_screen_next(&screens)) {
        const xcb_window_t root = screens.data->root;
        xcb_ungrab_key(connection_, XCB_GRAB_ANY, root, XCB_MOD_MASK_ANY);
        for (const xcb_keycode_t* code = codes.get(); code != nullptr && *code != XCB_NO_SYMBOL; ++code) {
            for (const int locks : {0, CapsLock, NumLock, CapsLock | NumLock})
                xcb_grab_key(connection_, 0, root, CtrlAlt | locks, *code, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC);
        }
    }
    xcb_flush(connection_);
}

/// The server lends us the whole keyboard while the key is down, but the menu needs it at once.
void DesktopKey::releaseKeyboard() {
    Owned(xcb_request_check(connection_, xcb_ungrab_keyboard_checked(connection_, XCB_CURRENT_TIME)));
}

bool DesktopKey::takePress() {
    if (!wakeUp_ || wakeUp_->isEnabled())
        return false;
    bool pressed = false;
    while (const auto event = Owned(xcb_poll_for_event(connection_))) {
        const int type = event->response_type & ~SentByClient;
        if (type == XCB_KEY_PRESS) {
            pressed = true;
            releaseKeyboard();
        } else if (type == XCB_MAPPING_NOTIFY) {
            claim(); // Another layout may have the letter on another key.
        }
    }
    wakeUp_->setEnabled(xcb_connection_has_error(connection_) == 0);
    return pressed;
}

} // namespace kv
