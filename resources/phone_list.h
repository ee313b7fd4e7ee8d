// The phone list, and the dialogs that enter, look up and dial a call.
#pragma once

#include "resources/name_list.h"
#include "resources/shared.h"

namespace kv {

namespace MTELE {
enum Control {
    List = 100,
    Insert = 500,
    Delete = 501,
    Note = 506,
    Print = 507,
    ToCall = 550,
    Lookup = 551,
    Phone = 552,
    Call = 554,
    Dialer = 555,
    HeaderStrip = 6000,
    PersonHeading,
    ReasonHeading,
    DateHeading,
    TimeHeading,
    BottomStrip = 8000,
};
/// The tool places its controls itself.
DialogTemplate Dialog();
} // namespace MTELE

/// It holds the TIME_FIELDS too.
namespace TELEADDMOD {
enum Control { Person = 3101, Number, Day, Reason, Reasons, Note };
constexpr int ReasonLength = 25;
DialogTemplate Dialog();
} // namespace TELEADDMOD

/// The reasons for calling, kept through the editor of the name lists.
namespace REASON {
enum Control { Reason = 300, Reasons = 301 };
constexpr NAME_LIST::Fields Fields{Reason, Reasons};
} // namespace REASON

namespace CTELE {
enum Control { Books = 201, Names, Business, Home, Other, Number };
DialogTemplate Dialog();
} // namespace CTELE

/// The buttons of PHONE_1 and PHONE_2.
namespace PHONE {
enum Control { Clear = 524, Dial = 553 };
}

/// Dials a call that was taken from an address book.
namespace PHONE_1 {
enum Control { Book = 101, Company, Designation, Number };
DialogTemplate Dialog();
} // namespace PHONE_1

/// Dials a call that was typed in.
namespace PHONE_2 {
enum Control { Number = 105 };
DialogTemplate Dialog();
} // namespace PHONE_2

} // namespace kv
