// The dialogs in which the diary picks a task or a follow-up for a free slot.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace PICKER {
enum Control { Select = 908, Entries = 3000 };
/// Where the columns of a row begin, from its left edge.
enum Column { DescriptionColumn = 4, StatusColumn = 300, DateColumn = 384, ColumnsEnd = 450 };
} // namespace PICKER

namespace APPTODO {
enum Control { Now = 3001, Later };
DialogTemplate Dialog();
} // namespace APPTODO

namespace APPFOLLOW {
/// The four tabs follow each other.
enum Control { All = 3004, People, Projects, Parties, Others };
DialogTemplate Dialog();
} // namespace APPFOLLOW

} // namespace kv
