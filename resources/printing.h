// The dialogs of the print job, and those that choose a report.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace AbortDlg {
DialogTemplate Dialog();
}

namespace PRSETUP {
enum Control { Setup = 102, Printers, LeftMargin, Summary };
DialogTemplate Dialog();
} // namespace PRSETUP

namespace PRSETTINGS {
enum Control { PaperList = 101, Folder };
DialogTemplate Dialog(std::string device, bool withFolder);
} // namespace PRSETTINGS

namespace TELEPRNT {
enum Control { FirstFormat = 101, SecondFormat };
DialogTemplate PhoneListDialog();
DialogTemplate FollowUpDialog();
} // namespace TELEPRNT

namespace APPOINTDATEPRN {
enum Control { Schedule = 101, MonthPlanner, AppointmentList, From, To };
DialogTemplate Dialog();
} // namespace APPOINTDATEPRN

namespace ADDR_PRINT {
enum Control {
    PhoneIndex = 327,
    Directory,
    CompleteContacts,
    Birthdays,
    Anniversaries,
    Labels,
    BirthdayMonth,
    AnniversaryMonth
};
DialogTemplate Dialog();
} // namespace ADDR_PRINT

namespace LABEL_PRINT {
enum Control { Standard = 338, NonStandard, Forms, HeadingFrame, Heading };
DialogTemplate Dialog();
} // namespace LABEL_PRINT

namespace ADDRBDAY {
enum Control { Print = 507, Close = 606, Birthdays = 966, Anniversaries };
DialogTemplate Dialog();
} // namespace ADDRBDAY

} // namespace kv
