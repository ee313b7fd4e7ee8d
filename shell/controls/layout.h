// Placing and enabling the controls of a dialog.
#pragma once

#include "platform/window/controls.h"

namespace kv {

/// Centres a row of tool buttons at the foot of the dialog, and answers its top. Each place names the buttons
/// that take turns there: `PlaceButtonRow(dialog, {{Insert}, {Select, Unselect}, {Print}})`.
int PlaceButtonRow(Window dialog, const std::vector<std::vector<int>>& places, int gap = 10);

void EnableControls(Window dialog, const std::vector<int>& ids, bool enable);
void EnableControlRange(Window dialog, int firstId, int lastId, bool enable);
void ShowControls(Window dialog, const std::vector<int>& ids, bool show);

} // namespace kv
