// Times of day. A stored time is "HH:MMx": twelve hours, with x "A" or "P" and the hour after midnight "00".
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace kv {

/// How times are shown. They are always stored in the twelve-hour form.
extern bool Use24HourClock;

constexpr std::size_t TimeTextLength = 6;
constexpr int MinutesPerHour = 60;
constexpr int MinutesPerDay = 24 * MinutesPerHour;

struct TimeOfDay {
    int hour = 0; ///< 0 to 23.
    int minute = 0;

    /// Goes round the clock in both directions.
    static TimeOfDay fromMinutes(int sinceMidnight);
    int minutesSinceMidnight() const { return hour * MinutesPerHour + minute; }
    auto operator<=>(const TimeOfDay&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

/// Twelve o'clock is noon, whichever letter follows it.
TimeOfDay ParseTimeText(std::string_view time);
/// The stored form.
std::string FormatTime12(TimeOfDay time);
/// "HH:MM" and a blank, so that both forms are six characters long.
std::string FormatTime24(TimeOfDay time);
/// A stored time as Use24HourClock wants it; empty for a blank time.
std::string DisplayTime(std::string_view time);

/// The time that much later, or the same time when that would pass the limit. Past midnight it starts over.
std::string AddMinutesWithinLimit(std::string_view time, std::string_view limit, int minutes);
/// The time that much earlier, or the same time when that would lie before the limit.
std::string SubtractMinutesWithinLimit(std::string_view time, std::string_view limit, int minutes);

/// The index key of an appointment: the date as "MM/DD/YY", then the stored time.
std::string SlotKey(std::string_view date, std::string_view time);
/// "A08:15", "N12:30", "P02:30": sorts morning, noon hour, afternoon. Empty for a blank time.
std::string TimeSortKey(std::string_view time);

} // namespace kv
