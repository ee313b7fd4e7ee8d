/*
 * Turns reports of vanished records into one later re-reading of a dialog's list. The watch's
 * handler only sets flags in the shared News and posts a message; handle passes that message to
 * catchUp, which clears the flags and calls readAgain_. While posted is set, further reports join
 * the message that is already on its way.
 */
#include "shell/controls/list_watch.h"

#include "shell/controls/boxes.h"

#include <algorithm>
#include <utility>

namespace kv {

ListWatch::ListWatch(Window dialog, std::function<bool(const std::string& table)> watches,
                     std::function<void()> readAgain)
    : news_(std::make_shared<News>(News{dialog})), readAgain_(std::move(readAgain)),
      watch_(std::move(watches), [news = news_](bool changeRefused) {
          news->changeRefused = news->changeRefused || changeRefused;
          // Whatever else turns up gone before the dialog's turn is made up for by the same reading.
          if (!std::exchange(news->posted, true))
              PostMessage(news->dialog, {WM_LIST_CHANGED_ELSEWHERE});
      }) {}

bool ListWatch::handle(const Message& message) {
    if (message.id != WM_LIST_CHANGED_ELSEWHERE)
        return false;
    catchUp();
    return true;
}

void ListWatch::catchUp() {
    // A direct call may already have done the work by the time the posted message arrives; that
    // message then finds nothing to do.
    if (!news_->posted)
        return;
    const bool changeRefused = std::exchange(news_->changeRefused, false);
    // Cleared before the reading, so that a record found gone during it posts a new message.
    news_->posted = false;
    readAgain_();
    if (changeRefused)
        ShowCaution(GetActiveWindow(), "The list was changed elsewhere; it has been read again.");
}

std::function<bool(const std::string& table)> WatchTables(std::vector<std::string> tables) {
    return [tables = std::move(tables)](const std::string& table) {
        return std::find(tables.begin(), tables.end(), table) != tables.end();
    };
}

} // namespace kv
