// The dialogs in which the diary picks a task or a follow-up for a free slot.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace PICKER {
enum Control { Select = 908 };
/// Where the columns of a row begin, from its left edge.
enum Column { DescriptionColumn = 4, StatusColumn = 300, DateColumn = 384, ColumnsEnd = 450 };
} // namespace PICKER

namespace APPTODO {
enum Control { Entries = 3000, Now, Later };
DialogTemplate Dialog();
} // namespace APPTODO

namespace APPFOLLOW {
/// The four tabs follow each other.
enum Control { Entries = 3003, All, People, Projects, Parties, Others };
DialogTemplate Dialog();
} // namespace APPFOLLOW

} // namespace kv
