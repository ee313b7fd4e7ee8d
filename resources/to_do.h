// The to-do tool and its dialogs.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace MTODO {
enum Control {
    Tasks = 100,
    Tab = 111,
    Insert = 500,
    Select = 502,
    Note = 506,
    Print,
    Swap,
    Sort,
    Cut,
    Paste,
    Unselect = 520,
    Emblem = 8055,
    /// Two strips at one place, which paint alike.
    Header = 9051,
    SecondHeader,
};
/// What the tab sends.
enum Command { ShowNow = 109, ShowLater };
constexpr std::string_view HeaderClass = "htodobmp#kv";
constexpr std::string_view TabClass = "todobmp#kv";
DialogTemplate Dialog();
} // namespace MTODO

namespace TODOADDMOD {
enum Control { Notes = 101, High, Medium, Low, Status, Description, DueDate };
DialogTemplate Dialog(int descriptionLength);
} // namespace TODOADDMOD

namespace TDSORT {
enum Control { Priority = 102, DueDate, Status };
DialogTemplate Dialog();
} // namespace TDSORT

namespace TDSEL {
enum Control {
    High = 6102,
    Medium,
    Low,
    Today,
    UpTo,
    Statuses,
    Date,
    ByPriority,
    ByDate,
    ByStatus,
    PriorityFrame,
    DateFrame,
    StatusFrame,
};
DialogTemplate Dialog();
} // namespace TDSEL

} // namespace kv
