/*
 * Stored time texts are parsed into a TimeOfDay, reckoned with as minutes since midnight and
 * formatted back into the stored form. FullLength pads a short text first, so that the fixed
 * places of minutes and letter can be read without running past its end. Use24HourClock affects
 * DisplayTime alone, never the arithmetic or the keys.
 */
#include "shell/support/times.h"

#include "platform/engine/dates.h"
#include "platform/system/charset.h"
#include "shell/support/text.h"

namespace kv {
namespace {

constexpr int Noon = 12;
constexpr std::size_t MinutePlace = 3;
constexpr std::size_t LetterPlace = 5;

std::string FullLength(std::string_view time) {
    return PadRight(time, ' ', TimeTextLength);
}

} // namespace

bool Use24HourClock = false;

TimeOfDay TimeOfDay::fromMinutes(int sinceMidnight) {
    // In C++ the remainder of a negative number is not positive, hence the second round: -30
    // becomes 1410, which is 23:30.
    const int minutes = (sinceMidnight % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    return {minutes / MinutesPerHour, minutes % MinutesPerHour};
}

TimeOfDay ParseTimeText(std::string_view time) {
    const std::string text = FullLength(time);
    const int hour = LeadingInt(text.substr(0, 2));
    // "02:30P" becomes hour 14, while "12:30P" stays at 12.
    const bool afterNoonHour = text[LetterPlace] == 'P' && hour != Noon;
    return {afterNoonHour ? hour + Noon : hour, LeadingInt(text.substr(MinutePlace, 2))};
}

std::string FormatTime12(TimeOfDay time) {
    // Hour 0 is printed as 00 with an A and hour 12 as 12 with a P; 13 is the first to lose twelve
    // hours.
    return Format("%02d:%02d%c", time.hour > Noon ? time.hour - Noon : time.hour, time.minute,
                  time.hour < Noon ? 'A' : 'P');
}

std::string FormatTime24(TimeOfDay time) {
    return Format("%02d:%02d ", time.hour, time.minute);
}

std::string DisplayTime(std::string_view time) {
    if (IsBlank(time))
        return "";
    return Use24HourClock ? FormatTime24(ParseTimeText(time)) : std::string(time);
}

std::string AddMinutesWithinLimit(std::string_view time, std::string_view limit, int minutes) {
    // The sum is brought back into the day before it is compared, so "11:50P" plus 20 minutes is
    // compared as 00:10.
    const TimeOfDay later = TimeOfDay::fromMinutes(ParseTimeText(time).minutesSinceMidnight() + minutes);
    return later <= ParseTimeText(limit) ? FormatTime12(later) : std::string(time);
}

std::string SubtractMinutesWithinLimit(std::string_view time, std::string_view limit, int minutes) {
    // Compared before any wrapping: "00:10A" less 20 minutes is -10, which lies before every
    // limit, so the time stays.
    const int earlier = ParseTimeText(time).minutesSinceMidnight() - minutes;
    if (earlier < ParseTimeText(limit).minutesSinceMidnight())
        return std::string(time);
    return FormatTime12(TimeOfDay::fromMinutes(earlier));
}

std::string SlotKey(std::string_view date, std::string_view time) {
    return A4FORMAT(date, "MM/DD/YY").append(time);
}

std::string TimeSortKey(std::string_view time) {
    if (IsBlank(time))
        return "";
    const std::string text = FullLength(time);
    // The letter goes in front because 'A' < 'N' < 'P'. Without the N, "12:30" would sort behind
    // "02:30" among the afternoon times.
    return (text.starts_with("12") ? 'N' : text[LetterPlace]) + text.substr(0, LetterPlace);
}

} // namespace kv
