// The settings: the one record of KVPARAM. Every call here opens the table and closes it again.
#pragma once

#include "shell/data/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

namespace KVPARAM {
/// The numbers 7, 10, 11 and 29 are reserved.
enum Field {
    DayBegin = 1,
    DayEnd = 2,
    SlotLength = 3,
    FirstDayOff = 4,
    SecondDayOff = 5,
    ScheduleDate = 6, ///< The day for which the day schedule was last built.
    ReorganizationDate = 8,
    Password = 9, ///< As EncodePassword gives it, or NoPasswordCode.
    CurrentBook = 12,
    DaysKept = 13,
    BirthdayCheck = 14,
    OtherPhoneKind = 15,
    HomeCurrency = 16,
    ModemPort = 17,
    DialingMode = 18,
    CallTimeout = 19,
    ModemType = 20,
    PbxPrefix = 21,
    AreaCode = 22,
    RunState = 23,   ///< 1 while a run is open, 0 after a clean end.
    ClockCity1 = 24, ///< The cities are positions in the sorted city list.
    ClockCity2 = 25,
    ClockCity3 = 26,
    ClockCity4 = 27,
    HomeCity = 28,
    LetterWriter = 30,
    LeftMargin = 31, ///< '1' on, '0' off.
    LongDistancePrefix = 32,
    InternationalPrefix = 33,
    InstallationType = 34, ///< 'N' on a network.
};
} // namespace KVPARAM

constexpr int NoDayOff = 8;
constexpr int NoModemPort = 0;
constexpr int HayesModem = 1;
constexpr int MultiTechModem = 2;

/// The settings that the user chooses in the setup. Texts are without trailing blanks.
struct LoadedParameters {
    std::string dayBegin;
    std::string dayEnd;
    int slotMinutes = 0;
    int firstDayOff = NoDayOff; ///< 1 Sunday to 7 Saturday.
    int secondDayOff = NoDayOff;
    int daysKept = 0;
    char birthdayCheck = ' ';  ///< 'E' check at the start, 'D' do not.
    char otherPhoneKind = ' '; ///< 'C' car phone, 'E' e-mail, 'T' telex.
    std::string homeCurrency;
    int port = NoModemPort;
    char dialingMode = ' '; ///< 'T' tone, 'P' pulse.
    int callTimeout = 0;    ///< In seconds.
    int modemType = HayesModem;
    std::string pbxPrefix;
    std::string areaCode;
    std::string letterWriter;
    char longDistancePrefix = ' ';
    std::string internationalPrefix;
};

/// The length of a time-planner slot, as the day schedule last loaded it.
extern int SlotMinutes;

/// Nothing when the table cannot be read.
std::optional<LoadedParameters> LoadParameters();

/// Without trailing blanks. A table that cannot be read gives an empty text, 0 and a blank.
std::string ReadParameterText(KVPARAM::Field field);
int ReadParameterInt(KVPARAM::Field field);
char ReadParameterChar(KVPARAM::Field field);

/// All or none of them: `WriteParameters({{KVPARAM::DayBegin, "08:00A"}, {KVPARAM::SlotLength, 30}})`.
[[nodiscard]] bool WriteParameters(const std::vector<FieldValue>& values);

} // namespace kv
