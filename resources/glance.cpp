/*
 * Builds the day and week views on one common layout. Each view makes its own list of parts, and
 * GlanceLayout puts a band and a title before it and the two month buttons after it. Most
 * rectangles are left empty here, since positions are set later by the views.
 */
#include "resources/glance.h"

namespace kv {
namespace {

ControlTemplate GlanceList(int id) {
    return OwnerDrawnList(id, {}).inFont(GLANCE::RowFont);
}

/// The band lies behind the parts, and the buttons come after them in the tab order.
DialogTemplate GlanceLayout(int band, int title, std::string text, const Controls& parts) {
    using namespace GLANCE;
    // Only the size counts; the origin is a placeholder until the view places the buttons.
    constexpr Rect Button{0, 0, StepButtonSize.width, StepButtonSize.height};
    constexpr Font TitleFont{.height = 30, .bold = true, .face = Face::Serif};
    return {.background = colour::Teal,
            .controls =
                Controls{Static(band, {}).with(WS_BORDER).coloured(colour::Navy, colour::LightYellow),
                         Static(title, {}, std::move(text)).coloured(colour::Navy).inFont(TitleFont)} +
                parts +
                Controls{PictureButton(Previous, Button, "Previous", "previous-month").inFont(RowFont),
                         PictureButton(Next, Button, "Next", "next-month").inFont(RowFont)}};
}

} // namespace

DialogTemplate DAY_GLANCE::Dialog() {
    const auto line = [](int id) {
        return Static(id, {}).with(SS_RIGHT).coloured(colour::Navy).inFont(BoldDialogFont);
    };
    // Headings drop the centring of TitleLine, and the space at the start of their text keeps it
    // off the left edge.
    const auto heading = [](int id, std::string text) {
        return TitleLine(id, {}, std::move(text)).without(SS_CENTER);
    };
    return GlanceLayout(Band, Title, "",
                        {
                            line(EventLine),
                            line(HolidayLine),
                            line(OnlyLine),
                            heading(AppointmentsHeading, " Appointments"),
                            heading(TasksHeading, " Things To Do Now"),
                            heading(FollowUpsHeading, " Follow Up"),
                            heading(CallsHeading, " Phone Calls"),
                            heading(NotesHeading, " Notes"),
                            GlanceList(Appointments),
                            GlanceList(Tasks),
                            GlanceList(FollowUps),
                            GlanceList(Calls),
                            MultiLineEdit(Notes, {}),
                        });
}

DialogTemplate WEEK_GLANCE::Dialog() {
    constexpr int Days = 7;
    Controls parts;
    for (int day = 0; day < Days; ++day) {
        // Ids advance by four a day for the statics and by one for the lists: day 0 has 105 to 108
        // and list 145, day 6 has 129 to 132 and list 151. A fifth static would need a wider step,
        // as 109 is already the header of day 1.
        const DayControls ids = ControlsOf(day);
        // Days 0 to 4 are Monday to Friday and get the large number; Saturday and Sunday get the
        // small one.
        const Font numberFont{.height = day < Weekdays ? 36 : 20};
        parts = parts +
                Controls{Static(ids.header, {}).coloured(colour::White, colour::Navy),
                         Static(ids.number, {}).with(SS_CENTER).coloured(colour::Yellow).inFont(numberFont),
                         Static(ids.firstLine, {}).coloured(colour::White).inFont(BoldDialogFont),
                         Static(ids.secondLine, {}).coloured(colour::White).inFont(BoldDialogFont),
                         GlanceList(ids.list)};
    }
    return GlanceLayout(Band, Title, "WEEK-AT-A-GLANCE", parts);
}

} // namespace kv
