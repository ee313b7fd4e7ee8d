// The day and the week at a glance. Both fill the work area, and place their parts in it themselves.
#pragma once

#include "resources/shared.h"

namespace kv {

/// What the two views have in common.
namespace GLANCE {
enum Control { Previous = 913, Next };
constexpr int BandHeight = 50;
constexpr Size StepButtonSize{88, 22};
constexpr Font RowFont{.height = 13};
} // namespace GLANCE

namespace DAY_GLANCE {
enum Control {
    Band = 120,
    Title,
    EventLine,
    HolidayLine,
    OnlyLine, ///< Shows an event or a holiday that is alone.
    AppointmentsHeading,
    TasksHeading,
    FollowUpsHeading,
    CallsHeading,
    NotesHeading,
    Notes,
    Appointments = 135,
    Tasks,
    FollowUps,
    Calls,
};
constexpr int HeadingHeight = 22;
DialogTemplate Dialog();
} // namespace DAY_GLANCE

namespace WEEK_GLANCE {
enum Control { Band = 100, Title };
/// The controls of one day; Monday is day 0.
struct DayControls {
    int header;
    int number;
    int firstLine;
    int secondLine;
    int list;
};
constexpr DayControls ControlsOf(int day) {
    return {105 + 4 * day, 106 + 4 * day, 107 + 4 * day, 108 + 4 * day, 145 + day};
}
constexpr int Weekdays = 5;
DialogTemplate Dialog();
} // namespace WEEK_GLANCE

} // namespace kv
