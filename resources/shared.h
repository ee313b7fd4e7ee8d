// The templates of the boxes and fields that many tools use.
#pragma once

#include "platform/bwcc/bwcc.h"
#include "platform/window/dialog.h"

namespace kv {

using Controls = std::vector<ControlTemplate>;
Controls operator+(Controls first, const Controls& second);

/// OK and Cancel side by side, centred at the foot of a dialog of that size.
Controls OkAndCancel(Size dialog, std::string ok = "OK", std::string cancel = "CANCEL");
/// A dialog's title line: bold, white on navy and centred.
ControlTemplate TitleLine(int id, Rect rect, std::string text);

constexpr std::string_view DateFieldClass = "DDCal";
constexpr Size DateFieldSize{96, FieldHeight};
/// Its window text is a date "CCYYMMDD"; see shell/controls/date_field.h.
ControlTemplate DateField(int id, Point at);

/// An hour and a minute with their spin bars, and AM and PM; see shell/controls/time_fields.h.
namespace TIME_FIELDS {
enum Control { Hour = 3107, Minute, Morning, Afternoon, HourSpin, MinuteSpin };
constexpr Size Extent{296, FieldHeight};
Controls At(Point at);
} // namespace TIME_FIELDS

namespace KVMSG {
enum Control { Text = 102, Symbol = 109 };
/// Sized to its text.
DialogTemplate Dialog(std::string_view caption, std::string_view text, std::string symbol, bool withCancel);
} // namespace KVMSG

/// Shown while the program waits for an entry that another user is changing. Cancel gives the wait up.
namespace KVWAIT {
DialogTemplate Dialog(std::string_view table);
}

namespace KVDEL {
DialogTemplate Dialog();
}

namespace KVNOTE {
enum Control { Note = 999 };
DialogTemplate Dialog();
} // namespace KVNOTE

namespace APPEDITSTRING {
enum Control { Text = 101, Frame };
DialogTemplate Dialog();
} // namespace APPEDITSTRING

} // namespace kv
