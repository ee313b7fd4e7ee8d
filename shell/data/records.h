// Whole records as values. Dates are "CCYYMMDD" and times "HH:MMx" unless said otherwise.
#pragma once

#include <string>

namespace kv {

/// Sr_No has three digits.
constexpr int HighestTaskNumber = 999;

// Compares field by field, so a change to the note alone makes two items unequal. A number above
// HighestTaskNumber can be held here, but WriteToDoRecord refuses it.
struct TaskItem {
    int number = 0;
    char priority = ' ';
    std::string note;
    std::string status;
    std::string dueDate;
    std::string description;

    bool operator==(const TaskItem&) const = default;
};

struct FollowUpItem {
    char category = '0'; ///< The digit of its tab.
    std::string title;
    std::string note;
    std::string dueDate;

    bool operator==(const FollowUpItem&) const = default;
};

// Has no member for the sort key of the time: WritePhoneRecord works it out from the time on each
// write.
struct PhoneRecord {
    std::string person;
    std::string company;
    std::string cardFile;
    std::string reason;
    std::string number;
    std::string note;
    std::string date;
    std::string designation;
    std::string time;

    bool operator==(const PhoneRecord&) const = default;
};

// Feeds three tables: APPOINT takes all of it, APREP drops the note, and the day schedule drops
// both note and category.
struct AppointmentBuffer {
    std::string date;
    std::string time;
    std::string description;
    char frequency = '0'; ///< '0' none, then '1' yearly to '6' daily.
    char category = '0';
    std::string note;

    bool operator==(const AppointmentBuffer&) const = default;
};

constexpr char HolidayKind = 'H';
constexpr char EventKind = 'E';

struct HolidayEventRecord {
    // Month first: 25 December 1999 is "12251999" here, but "19991225" in an appointment.
    std::string date; ///< "MMDDCCYY".
    /// A "*" in front makes the entry yearly.
    std::string description;
    char kind = HolidayKind;

    bool operator==(const HolidayEventRecord&) const = default;
};

// Members bear the names and order of CARD::Field, and WriteCardRecord pairs them one by one, so a
// new field has to be added in all three places.
struct CardRecord {
    std::string Name;
    std::string Co_Name;
    std::string O_Addr1;
    std::string O_Addr2;
    std::string O_Addr3;
    std::string O_Addr4;
    std::string O_Telno;
    std::string O_RTelno;
    std::string O_Fax;
    std::string O_Telex;
    std::string N_Pad;
    std::string Ref_Title;
    std::string Desig;
    std::string Greet;
    std::string Br_Date;
    std::string An_Date;
    char Mflg = ' ';

    bool operator==(const CardRecord&) const = default;
};

struct DialListEntry {
    std::string name;
    std::string number;

    bool operator==(const DialListEntry&) const = default;
};

} // namespace kv
