// The message queue. The toolkit only ever adds to it: no code of the program runs inside a toolkit event.
// Posted messages come first, then painting, then input in the order it was made, then timers.
#pragma once

#include "platform/window/window.h"

namespace kv {

/// The connection to the desktop. There is one, and it outlives every window.
class Application {
public:
    explicit Application(std::string_view name);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

/// Waits for the next message; nothing after PostQuitMessage. Only the program's outermost loop calls it.
std::optional<Message> GetMessage();
void DispatchMessage(const Message& message);
void PostQuitMessage();

/// Keeps the windows alive, sleeping between events, until `done` answers true. False when the time is up
/// first, or the session ends.
bool DispatchUntil(const std::function<bool()>& done, std::optional<Milliseconds> timeout = {});
/// Handles what is waiting and returns: for a long task that can be cancelled.
void DispatchPending();
/// Keeps painting and timers going for a moment, while keys, clicks and commands wait their turn. False when
/// the session ends.
bool DispatchWithoutInput(Milliseconds duration);
/// Drops the keys and clicks that wait their turn, such as those given during a wait that a box now tells of.
void DiscardInput();

/// True from a request to log out or terminate on. Modal dialogs then end as if cancelled.
bool IsSessionEnding();

/// Runs whenever the program is about to sleep; `outermost` is false inside any nested loop.
void SetIdleHandler(std::function<void(bool outermost)> handler);

/// Sees every key before any window does, in every loop; true takes the key.
using KeyboardHook = bool (*)(const Key& key);
/// Runs whenever a loop that takes input looks for new messages, and may post some.
using GetMessageHook = void (*)();
/// Each answers the hook that it replaces, for the new one to call and for putting back.
KeyboardHook SetKeyboardHook(KeyboardHook hook);
GetMessageHook SetGetMessageHook(GetMessageHook hook);

/// For tests: runs in place of the sleep.
void SetSleepReplacement(std::function<void()> replacement);

} // namespace kv
