/*
 * Lays out the setup panel, a child window with one button per group of settings, and the dialog
 * of the time planner's values. Small helpers build a row from its number, and the dialogs add the
 * rows up inside a fixed frame, so a further row needs a taller frame and client.
 */
#include "resources/setup_panel.h"

#include <algorithm>

namespace kv {
namespace {

Controls SetupChoice(int row, SETUP::Control id, std::string caption, std::string picture) {
    const int top = 50 + 38 * row;
    return {Picture(0, {26, top, 28, 28}, std::move(picture)),
            RadioButton(id, {68, top, 160, 28}, std::move(caption)).with(BS_MANUAL).inFont(BoldDialogFont)};
}

// The value is a static text, so it changes through the spin bar beside it and cannot be typed.
// The bar takes the id after the value's, 152 for Resolution, and that id must stay free in the
// enum.
Controls SpunValue(int row, SETTIME::Control id, std::string label) {
    const int top = 24 + 34 * row;
    return {Label(std::move(label), {26, top, 160, FieldHeight}),
            Static(id, {188, top, 76, FieldHeight})
                .with(SS_CENTER)
                .coloured(colour::White, colour::Navy)
                .inFont(BoldDialogFont),
            SpinBar(SETTIME::SpinBarOf(id), {264, top, SpinBarWidth, FieldHeight}).with(WS_TABSTOP)};
}

} // namespace

DialogTemplate SETUP::Dialog() {
    // Title's 116 lies between Parameters and Dialer, so the buttons' ids do not run on and cannot
    // be used as a range.
    Controls controls = SetupChoice(0, TimePlanner, "&Time Planner ", "time-planner") +
                        SetupChoice(1, HolidaysAndEvents, "Holidays/&Events", "holiday") +
                        SetupChoice(2, Password, "Pa&ssword ", "password") +
                        SetupChoice(3, Parameters, "&Parameters ", "setup") +
                        SetupChoice(4, Dialer, "&Dialer ", "dialer");
    // The pictures go first, so that the radio buttons follow each other as one group.
    std::stable_partition(controls.begin(), controls.end(),
                          [](const ControlTemplate& control) { return control.id == 0; });
    // As a child the panel draws its own border, and the title keeps 1 pixel clear of it.
    return {.size = {250, 254},
            .kind = DialogKind::Child,
            .controls =
                Controls{Static(0, {0, 0, 250, 254}).with(WS_BORDER),
                         TitleLine(Title, {1, 1, 248, 26}, "Set Up"), GroupFrame({12, 38, 226, 204})} +
                controls};
}

DialogTemplate SETTIME::Dialog() {
    constexpr Size Client{308, 286};
    return {.caption = "Set Time Planner",
            .size = Client,
            .controls = Controls{GroupFrame({12, 12, 284, 218})} + SpunValue(0, Resolution, "Resolution") +
                        SpunValue(1, BeginDay, "Begin Day") + SpunValue(2, EndDay, "End Day") +
                        SpunValue(3, FirstDayOff, "Weekly  Off 1") +
                        SpunValue(4, SecondDayOff, "Weekly  Off 2") +
                        SpunValue(5, DaysKept, "Days Appts Active For") + OkAndCancel(Client)};
}

} // namespace kv
