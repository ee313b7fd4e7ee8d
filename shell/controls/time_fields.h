// The hour and minute spinner: what a dialog does with the controls of TIME_FIELDS.
#pragma once

#include "resources/shared.h"
#include "shell/support/times.h"

namespace kv {

/// Empty fields without a time. AM and PM are hidden on the 24-hour clock.
void ShowTimeFields(Window dialog, std::optional<TimeOfDay> time);
/// Handles WM_VSCROLL from the two spin bars, and answers false for any other message. The end of a press
/// changes nothing.
bool StepTimeFields(Window dialog, const Message& message);
/// Writes the number of the spin bar's field again, a minute rounded down to a step of the spinner, all of it
/// selected.
void RoundTimeField(Window dialog, int spinBar);
bool AreTimeFieldsEmpty(Window dialog);
/// An empty field counts as 0. Says "Invalid Time", and puts the focus on the field at fault, when it
/// answers nothing.
std::optional<TimeOfDay> ReadTimeFields(Window dialog);

} // namespace kv
