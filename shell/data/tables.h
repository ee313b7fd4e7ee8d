// The program's tables by name, and their fields by number: `view[APPOINT::App_Date]`.
#pragma once

#include "shell/data/shared_tables.h"

#include <string_view>

namespace kv {

inline const SharedTable AppointTable{"APPOINT"};
inline const SharedTable RepeatTable{"APREP"};
/// Today's day schedule, from which the appointment reminders come.
inline const SharedTable ReminderDayTable{"APPDAY"};
/// The day schedule of the glance views, there only while one of them is open.
inline const SharedTable GlanceDayTable{"$GLNDAY"};
inline const SharedTable AppointmentSearchTable{"APPSRCH", false};
inline const SharedTable EventTable{"AEHFILE"};
inline const SharedTable ToDoStatusTable{"TODOSTAT", false};
inline const SharedTable FollowUpTable{"FOLLOWUP"};
inline const SharedTable PhoneListTable{"PHONLIST"};
inline const SharedTable CallReasonTable{"PHONRSN", false};
/// The card search and the birthday lists share one temporary file name, each with a layout of its own.
inline const SharedTable CardSearchTable{"$T00019"};
inline const SharedTable BirthdayListTable{"$T00019"};
inline const SharedTable LabelTable{"KLABEL", false};
inline const SharedTable ConversionTable{"CONVERT"};
inline const SharedTable WorldTimeTable{"WRLDTIME", false};
inline const SharedTable PopRunTable{"KPOPRUN"};
inline const SharedTable ParameterTable{"KVPARAM", false};

enum class ToDoList { Now, Later };
enum class DialList { StoredNumbers, LongDistanceCodes };
enum class DaySchedule { Reminders, Glance };

constexpr std::string_view DefaultBookName = "CARD";

SharedTable ToDoTable(ToDoList list);
SharedTable DialCodeTable(DialList list);
SharedTable DayTable(DaySchedule schedule);
/// The card file of an address book: "%CARD$" for "CARD".
SharedTable CardTable(std::string_view bookName);

namespace APPOINT {
enum Field { App_Date = 1, App_Time, App_Desc, App_Flg, App_Cat, App_Note };
}
namespace APREP {
enum Field { Rapp_Date = 1, Rapp_Time, Rapp_Desc, Rapp_Flg, Rapp_Cat };
}
namespace APPDAY {
enum Field { App_Date = 1, App_Time, App_Desc, App_Flg };
}
namespace GLNDAY {
enum Field { App_Date = 1, App_Time, App_Desc, App_Flg, App_Cat, App_InTm };
}
namespace APPSRCH {
enum Field { APP_RECNO = 1 };
}
namespace AEHFILE {
enum Field { Eh_Date = 1, Eh_Desc, Eh_Ind };
}
/// TODON and TODOL.
namespace TODO {
enum Field { Sr_No = 1, Tdstr, Sflg, Ddate, thead, Priority };
}
namespace TODOSTAT {
enum Field { sstat = 1 };
}
namespace FOLLOWUP {
enum Field { Find = 1, Fdesc, Fnote, Fdate, Fflg };
}
namespace PHONLIST {
enum Field { Tstr = 1, Co_Name, Card_File, Tres, Tflg, Tno, Tfax, Tnote, Tdate, Tdesign, Ttime, Ttmindex };
}
namespace PHONRSN {
enum Field { Reason = 1 };
}
/// PHONCODE too.
namespace PHONDIAL {
enum Field { Name = 1, Phone };
}
/// Every card file, and the results of a card search.
namespace CARD {
enum Field {
    Name = 1,
    Co_Name,
    O_Addr1,
    O_Addr2,
    O_Addr3,
    O_Addr4,
    O_Telno,
    O_RTelno,
    O_Fax,
    O_Telex,
    N_Pad,
    Ref_Title,
    Desig,
    Greet,
    Br_Date,
    An_Date,
    Mflg,
};
}
/// The birthday and anniversary lists.
namespace CARDBRAN {
enum Field { Name = 1, Co_Name, Card_File, Bran_Date, Index_Date, Bran_Ind };
}
/// Lengths are hundredths of an inch.
namespace KLABEL {
enum Field { Form_Name = 1, Height, Column_2 };
}
namespace CONVERT {
enum Field { Conv_Type = 1, Order, Unit_1, Unit_2, Factor_12, Factor_21 };
/// A type is looked for with its blanks, at this width.
constexpr std::size_t TypeLength = 10;
} // namespace CONVERT
namespace WRLDTIME {
enum Field { City = 1, Country, Hh, Mm, Diff_Pn, Period, Lcl_Ind };
}
namespace KPOPRUN {
enum Field { hot_fld_1 = 1, hot_fld_2 };
}

} // namespace kv
