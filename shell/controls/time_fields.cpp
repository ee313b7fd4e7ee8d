/*
 * Moves a time between a TimeOfDay and the hour and minute edits with their AM and PM buttons.
 * ShowTimeFields sets them for the clock in use, the spin handling steps or rounds the number in
 * one edit, and ReadTimeFields checks both and turns them back into a 24-hour time. The fields'
 * own text is the only state between these calls.
 */
#include "shell/controls/time_fields.h"

#include "platform/system/charset.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/support/text.h"

namespace kv {

using namespace TIME_FIELDS;

namespace {

constexpr int Noon = 12;
constexpr int LastMinute = 59;
constexpr int MinuteStep = 5;

int LastHour() {
    return Use24HourClock ? 23 : Noon;
}

void StepField(Window edit, int value, int last) {
    // Wraps at both ends: with last 23, a value of 24 writes 0 and -1 writes 23.
    SetWindowText(edit, std::to_string(value < 0 ? last : value > last ? 0 : value));
    FocusAndSelect(edit);
}

std::optional<int> ReadField(Window edit, int last) {
    const std::string text = Trim(GetWindowText(edit));
    // The digits are checked before the limit, so a text such as "7x" is refused rather than read
    // by its start.
    const bool sound = IsAllDigits(text) && LeadingInt(text) <= last;
    return sound ? std::optional(LeadingInt(text)) : std::nullopt;
}

} // namespace

void ShowTimeFields(Window dialog, std::optional<TimeOfDay> time) {
    const bool afternoon = time && time->hour >= Noon;
    // On the 12-hour clock 13 shows as 1, while 12 is not above LastHour and stays 12. Midnight
    // shows as 0 with Morning checked.
    const int hour = !time ? 0 : time->hour > LastHour() ? time->hour - Noon : time->hour;
    SetWindowText(dialog[Hour], time ? std::to_string(hour) : "");
    SetWindowText(dialog[Minute], time ? std::to_string(time->minute) : "");
    SetChecked(dialog[afternoon ? Afternoon : Morning]);
    ShowControls(dialog, {Morning, Afternoon}, !Use24HourClock);
}

bool StepTimeFields(Window dialog, const Message& message) {
    if (message.id != WM_VSCROLL || (message.command() != HourSpin && message.command() != MinuteSpin))
        return false;
    if (message.step() == 0)
        return true;
    const Window edit = dialog[message.command() == HourSpin ? Hour : Minute];
    const int value = LeadingInt(GetWindowText(edit));
    // Minutes step between multiples of five: from 37, up gives (7 + 1) * 5 = 40 and down gives (7
    // - 1) * 5 = 30. From 55, up gives 60, which StepField turns into 0.
    if (message.command() == HourSpin)
        StepField(edit, value + message.step(), LastHour());
    else
        StepField(edit, (value / MinuteStep + message.step()) * MinuteStep, LastMinute);
    return true;
}

void RoundTimeField(Window dialog, int spinBar) {
    const Window edit = dialog[spinBar == HourSpin ? Hour : Minute];
    const int value = LeadingInt(GetWindowText(edit));
    // Integer division drops the rest: 58 becomes 11 * 5 = 55.
    SetWindowText(edit, std::to_string(spinBar == HourSpin ? value : value / MinuteStep * MinuteStep));
    FocusAndSelect(edit);
}

bool AreTimeFieldsEmpty(Window dialog) {
    return IsBlank(GetWindowText(dialog[Hour])) && IsBlank(GetWindowText(dialog[Minute]));
}

std::optional<TimeOfDay> ReadTimeFields(Window dialog) {
    // The fields keep the clock they were shown in, even when the setting changes meanwhile.
    const bool twelveHours = IsWindowVisible(dialog[Morning]);
    const bool afternoon = twelveHours && IsChecked(dialog[Afternoon]);
    // The hour after midnight is 0, so 12 AM does not exist.
    const std::optional<int> hour = ReadField(dialog[Hour], !twelveHours ? 23 : afternoon ? Noon : Noon - 1);
    const std::optional<int> minute = ReadField(dialog[Minute], LastMinute);
    // The remainder lets 12 PM stay noon: 12 % 12 + 12 = 12, while 1 PM gives 13.
    if (hour && minute)
        return TimeOfDay{afternoon ? *hour % Noon + Noon : *hour, *minute};
    ShowCaution(dialog, "Invalid Time");
    // When both fields are wrong, the hour gets the focus first.
    FocusAndSelect(dialog[hour ? Minute : Hour]);
    return std::nullopt;
}

} // namespace kv
