// The dialogs in which the diary picks a task or a follow-up for a free slot.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace PICKER {
enum Control { Select = 908 };
/// Of a row, inside the list's frame.
constexpr int RowWidth = 450;
/// Where a row's date and a task's status begin, counted back from the row's right edge by the widths of
/// their widest texts in the rows' font.
int DateColumn(int rowWidth);
int StatusColumn(int rowWidth);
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
