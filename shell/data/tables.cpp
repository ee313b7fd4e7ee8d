/*
 * Maps a list, a schedule or a book name to its table, which is an indexed one in each case.
 */
#include "shell/data/tables.h"

#include "platform/system/charset.h"
#include "shell/support/text.h"

namespace kv {

SharedTable ToDoTable(ToDoList list) {
    return {list == ToDoList::Now ? "TODON" : "TODOL"};
}

SharedTable DialCodeTable(DialList list) {
    return {list == DialList::StoredNumbers ? "PHONDIAL" : "PHONCODE"};
}

SharedTable DayTable(DaySchedule schedule) {
    return schedule == DaySchedule::Reminders ? ReminderDayTable : GlanceDayTable;
}

SharedTable CardTable(std::string_view bookName) {
    // Blanks at the end do not count: "Card  " gives "%CARD$" too.
    return {"%" + UpperCase(TrimRight(bookName)) + "$"};
}

} // namespace kv
