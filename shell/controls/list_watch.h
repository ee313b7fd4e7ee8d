// Keeps a tool's list in step with other programs, which may delete the records that it shows.
#pragma once

#include "platform/window/message.h"
#include "shell/data/fields.h"

namespace kv {

/// Posted to a tool's dialog once one of the records that its list shows has gone; a ListWatch takes it.
constexpr MessageId WM_LIST_CHANGED_ELSEWHERE = WM_USER + 21;

/// While it lives, a record of the watched tables that turns out gone is no error. The dialog reads its list
/// again, once the code that met the gone record has come back. When a change of the user's could not be made
/// for that, one message says so afterwards; the engine's box stays away.
class ListWatch {
public:
    ListWatch(Window dialog, std::function<bool(const std::string& table)> watches,
              std::function<void()> readAgain);

    /// Takes WM_LIST_CHANGED_ELSEWHERE; false for any other message.
    bool handle(const Message& message);
    /// Does at once what the posted message would, if one is on its way: for a dialog that is about to close.
    void catchUp();

private:
    struct News {
        Window dialog;
        bool posted = false;
        bool changeRefused = false;
    };

    /// Where the watch's handler can find it however the watch is moved.
    std::shared_ptr<News> news_;
    std::function<void()> readAgain_;
    GoneRecordWatch watch_;
};

/// A watch of these tables only.
std::function<bool(const std::string& table)> WatchTables(std::vector<std::string> tables);

} // namespace kv
