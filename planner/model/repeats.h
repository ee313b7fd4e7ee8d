// The rules by which a repeating appointment falls on a day.
#pragma once

#include <string_view>

namespace kv::planner {

/// Each has the value of the digit that the tables store. Of two series at one time the lower digit shows.
enum RepeatFrequency : char {
    NoRepeat = '0',
    Yearly = '1',
    Quarterly = '2',
    Monthly = '3',
    BiWeekly = '4',
    Weekly = '5',
    Daily = '6',
};

/// Whether a series that starts on one day falls on the other. A damaged frequency or date never does.
bool IsRepeatDue(char frequency, std::string_view start, std::string_view date);

/// "Y", "Q", "M", "B", "W" or "D"; a blank for anything else.
char FrequencyLetter(char frequency);

/// Lists offer None, then Daily up to Yearly.
char FrequencyFromListIndex(int index);
int ListIndexFromFrequency(char frequency);

} // namespace kv::planner
