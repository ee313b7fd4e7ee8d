/*
 * Builds the templates of the unit converter, its calculator and the small dialog for a currency
 * pair. The functions only return descriptions: sizes, colours and lists of controls, with no
 * state kept between calls. The converter's panel is laid out relative to a frame, which
 * CONVERTER::Dialog centres in the space left above its tool buttons. The calculator is laid out
 * on a grid of keys, whose ids have to agree with the codes that CalcAccelerators gives for the
 * keyboard.
 */
#include "resources/converter.h"

#include "accessories/model/conversions.h"
#include "resources/main_window.h"

namespace kv {
namespace {

// The font is only a default: the notices and the calculator's display call inFont again on the
// result.
ControlTemplate Readout(int id, Rect rect, std::string text = "", unsigned alignment = SS_CENTER) {
    return Static(id, rect, std::move(text))
        .with(alignment)
        .coloured(colour::Green, colour::Black)
        .inFont(SystemFont);
}

Controls ConversionPanel(const Rect& frame) {
    using namespace CONVERTER;
    constexpr Font NoticeFont{.height = 13, .width = 5};
    using accessories::AmountLength;
    // Positions count from the frame's corner, so the panel moves as one. With the frame at x =
    // 50, the list at 16 lands at 66.
    const auto at = [&](int x, int y, int width, int height) {
        return Rect{frame.x + x, frame.y + y, width, height};
    };
    // Each amount's frame lies one pixel to the left and below, as a shadow.
    const auto shadow = [](const Rect& edit, int id) {
        return GroupFrame({edit.x - 1, edit.y + 1, edit.width - 1, edit.height}, "", id);
    };
    // The row is symmetrical in the panel's 540 pixels: left amount 16 to 150, buttons 160 to 265
    // and 275 to 380, right amount 390 to 524.
    const Rect leftAmount = at(16, 298, 134, FieldHeight);
    const Rect rightAmount = at(390, 298, 134, FieldHeight);
    return {
        GroupFrame(frame, "", Frame),
        Readout(Caption, at(16, 14, 508, 26)),
        GroupFrame(at(15, 45, 510, 240), "", ListFrame),
        Readout(FirstHeader, at(16, 46, 246, 20), " Unit 1", 0),
        Readout(SecondHeader, at(263, 46, 261, 20), " Unit 2", 0),
        OwnerDrawnList(Units, at(16, 66, 508, 218)).with(LBS_DISABLENOSCROLL),
        shadow(leftAmount, LeftAmountFrame),
        Edit(LeftAmount, leftAmount, AmountLength),
        PictureButton(Forward, at(160, 294, 105, 32), "&Forword", "forward"),
        PictureButton(Backward, at(275, 294, 105, 32), "&Backword", "backward"),
        shadow(rightAmount, RightAmountFrame),
        Edit(RightAmount, rightAmount, AmountLength),
        PictureButton(Insert, at(39, 340, 128, 32), "&Insert", "insert"),
        PictureButton(Delete, at(206, 340, 128, 32), "&Delete", "delete"),
        PictureButton(Rate, at(373, 340, 128, 32), "Chan&ge Rate", "rate"),
        GroupFrame(at(15, 383, 510, 37), "", NoticeFrame),
        Readout(FirstNoticeLine, at(16, 384, 508, 18),
                "  Currency rates are subject to fluctuations.  We  are not ")
            .inFont(NoticeFont),
        Readout(SecondNoticeLine, at(16, 401, 508, 18),
                "  responsible  for  any  errors/ommissions  on  this  count.")
            .inFont(NoticeFont),
    };
}

// A key is one pitch less the gap, 50 by 38 pixels. A taller key also covers the gaps between its
// rows: '=' in row 3 starts at y = 242 and is 2 * 46 - 8 = 84 high, so it ends at 326, level with
// the keys of row 4.
ControlTemplate CalculatorKey(int column, int row, int id, std::string caption, int rows = 1) {
    constexpr Size Pitch{58, 46};
    constexpr int Gap = 8;
    const Rect rect{19 + column * Pitch.width, 104 + row * Pitch.height, Pitch.width - Gap,
                    rows * Pitch.height - Gap};
    const bool isNumber = id == '.' || (id >= '0' && id <= '9');
    // A further clearing key has to be added here to be maroon; otherwise it gets the navy of the
    // operators.
    const bool clears = id == 'C' || id == KEY_ALT_A || id == KEY_BACKSPACE;
    // Keys never take the focus, so that Enter always means "equals".
    return PictureButton(id, rect, std::move(caption), "")
        .without(WS_TABSTOP)
        .coloured(isNumber ? colour::Black
                  : clears ? colour::Maroon
                           : colour::Navy)
        .inFont({.height = 19, .bold = true});
}

} // namespace

DialogTemplate CONVERTER::Dialog(Size size) {
    // The bottom strip, one tool button high, is left out of the centring, so that the panel keeps
    // clear of the buttons as long as the room is at least 432 high.
    const Rect room{0, 0, size.width, size.height - ToolButtonSize.height};
    return {
        .size = size,
        .background = colour::Teal,
        .controls =
            ConversionPanel(room.centred({540, 432})) +
            Controls{ToolButton(ShowCalculator, "&Calculator", "calculator"),
                     ToolButton(Currency, "Curre&ncy", "currency"), ToolButton(Weight, "&Weight", "weight"),
                     ToolButton(Volume, "Vol&ume", "volume"), ToolButton(Length, "&Length", "length"),
                     ToolButton(Temperature, "&Temp", "temperature"), ToolButton(Power, "&Power", "power"),
                     ToolButton(Speed, "&Speed", "speed"), ToolButton(Area, "A&rea", "area")}};
}

DialogTemplate CALC::Dialog() {
    constexpr Font DisplayFont{.height = 26, .bold = true};
    Controls controls = {
        Readout(0, {0, 0, 320, 28}, "CALCULATOR"),
        Readout(MemoryMark, {22, 48, 26, 36}),
        Readout(Display, {48, 48, 244, 36}, "", SS_RIGHT).inFont(DisplayFont),
        CalculatorKey(0, 0, KEY_ALT_A, "AC"),
        CalculatorKey(1, 0, 'C', "C"),
        CalculatorKey(2, 0, KEY_BACKSPACE, "<-"),
        CalculatorKey(3, 0, '%', "%"),
        CalculatorKey(4, 0, KEY_ALT_M, "MR"),
        CalculatorKey(3, 1, '/', "/"),
        CalculatorKey(4, 1, KEY_ALT_MINUS, "M-"),
        CalculatorKey(3, 2, '*', "*"),
        CalculatorKey(4, 2, KEY_ALT_PLUS, "M+"),
        CalculatorKey(3, 3, '-', "-"),
        CalculatorKey(4, 3, '=', "=", 2),
        CalculatorKey(0, 4, '0', "0"),
        CalculatorKey(1, 4, '.', "."),
        CalculatorKey(2, 4, '_', "+/-"),
        CalculatorKey(3, 4, '+', "+"),
    };
    // Digits fill the three left columns from the bottom up: 1 goes to column 0, row 3; 5 to
    // column 1, row 2; 9 to column 2, row 1. The id is the digit's character, not its value.
    for (int digit = 1; digit <= 9; ++digit)
        controls.push_back(
            CalculatorKey((digit - 1) % 3, 3 - (digit - 1) / 3, '0' + digit, std::to_string(digit)));
    return {.size = {320, 344},
            .kind = DialogKind::Child,
            .background = colour::LightYellow,
            .controls = controls};
}

DialogTemplate CURRENCY::Dialog() {
    constexpr Size Client{300, 184};
    constexpr int FactorLength = 9;
    // Each label stands directly before its field, because Windows passes a label's Alt letter on
    // to the next control that can take the focus.
    return {.caption = "New Currency Conversion",
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 276, 116}), Label("&Currency  1", {26, 24, 104, FieldHeight}),
                         ComboBox(FirstCurrency, {134, 24, 140, FieldHeight}),
                         Label("C&urrency  2", {26, 58, 104, FieldHeight}),
                         ComboBox(SecondCurrency, {134, 58, 140, FieldHeight}),
                         Label("Conv.   &Factor", {26, 92, 104, FieldHeight}),
                         Edit(Factor, {134, 92, 140, FieldHeight}, FactorLength)} +
                OkAndCancel(Client)};
}

} // namespace kv
