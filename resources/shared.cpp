/*
 * Builds the boxes and field groups that several tools share, as plain templates: a caption, a
 * size and an ordered list of controls. MessageLayout sizes a message box to its text and keeps
 * room for a button row at the foot. ButtonRowTop then derives that row from the finished size, so
 * the buttons can be appended only after the layout is made. Boxes of a fixed size skip the
 * measuring and join their lists with operator+ directly.
 */
#include "resources/shared.h"

#include <algorithm>

namespace kv {
namespace {

constexpr int Margin = 12;

// A text 100 wide is raised to 190, so the box is 74 + 190 + 12 + 6 = 282 wide. With one line of
// text the symbol ends at 60 and the buttons start at 80, whatever their height.
DialogTemplate MessageLayout(std::string_view caption, std::string_view text, std::string symbol,
                             int symbolId) {
    constexpr int SymbolSide = 44;
    constexpr int TextLeft = SymbolSide + 2 * Margin + 6;
    // Above 380 the text wraps and the box grows downwards, so the height must be measured with
    // the clamped width.
    const int textWidth = std::clamp(TextWidth(DialogFont, text) + 2, 190, 380);
    const int textHeight = TextHeight(DialogFont, text, textWidth);
    const int bandHeight = std::max(textHeight, SymbolSide);
    // A text 16 high starts at 16 + (44 - 16) / 2 = 30, level with the middle of the symbol. One
    // taller than the symbol starts at 16, level with its top.
    const Rect textRect{TextLeft, Margin + 4 + (bandHeight - textHeight) / 2, textWidth, textHeight};
    return {
        .caption = std::string(caption),
        .size = {TextLeft + textWidth + Margin + 6, bandHeight + DialogButtonSize.height + 4 * Margin},
        .controls = {Picture(symbolId, {Margin + 4, Margin + 4, SymbolSide, SymbolSide}, std::move(symbol)),
                     Static(KVMSG::Text, textRect, std::string(text)).with(SS_WRAP)}};
}

int ButtonRowTop(Size dialog) {
    return dialog.height - DialogButtonSize.height - Margin;
}

} // namespace

Controls operator+(Controls first, const Controls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Controls OkAndCancel(Size dialog, std::string ok, std::string cancel) {
    // In a dialog 420 wide, OK ends at 202 and Cancel starts at 218.
    constexpr int HalfGap = 8;
    return {
        OkButton({dialog.width / 2 - HalfGap - DialogButtonSize.width, ButtonRowTop(dialog)}, std::move(ok)),
        CancelButton({dialog.width / 2 + HalfGap, ButtonRowTop(dialog)}, std::move(cancel))};
}

ControlTemplate TitleLine(int id, Rect rect, std::string text) {
    return Static(id, rect, std::move(text))
        .with(SS_CENTER)
        .coloured(colour::White, colour::Navy)
        .inFont(SystemFont);
}

ControlTemplate DateField(int id, Point at) {
    return Custom(std::string(DateFieldClass), id, {at.x, at.y, DateFieldSize.width, DateFieldSize.height})
        .with(WS_TABSTOP);
}

// The offsets count from the given point. The last field ends at 246 + 50 = 296, the width in
// Extent, from which TIME_SET sizes its dialog, so both must change together.
Controls TIME_FIELDS::At(Point at) {
    const auto place = [&](int x, int width) { return Rect{at.x + x, at.y, width, FieldHeight}; };
    return {
        Label("Hrs : ", place(0, 34)),
        Edit(Hour, place(34, 30), 2),
        SpinBar(HourSpin, place(64, SpinBarWidth)),
        Label("Min :", place(94, 34)),
        Edit(Minute, place(128, 30), 2),
        SpinBar(MinuteSpin, place(158, SpinBarWidth)),
        RadioButton(Morning, place(190, 50), "AM"),
        RadioButton(Afternoon, place(246, 50), "PM"),
    };
}

DialogTemplate KVMSG::Dialog(std::string_view caption, std::string_view text, std::string symbol,
                             bool withCancel) {
    DialogTemplate box = MessageLayout(caption, text, std::move(symbol), Symbol);
    const Point centred{(box.size.width - DialogButtonSize.width) / 2, ButtonRowTop(box.size)};
    box.controls = box.controls +
                   (withCancel ? OkAndCancel(box.size, "Ok", "Cancel") : Controls{OkButton(centred, "Ok")});
    return box;
}

DialogTemplate KVWAIT::Dialog(std::string_view table) {
    DialogTemplate box =
        MessageLayout("Please Wait", "Another user is changing this entry of " + std::string(table) + ".",
                      "caution", KVMSG::Symbol);
    const Point centred{(box.size.width - DialogButtonSize.width) / 2, ButtonRowTop(box.size)};
    box.controls = box.controls + Controls{CancelButton(centred, "Cancel")};
    return box;
}

DialogTemplate KVDEL::Dialog() {
    // Hides nothing of KVMSG: this box numbers its picture 108, while the message and wait boxes
    // use 109.
    constexpr int Symbol = 108;
    DialogTemplate box = MessageLayout("Caution", "Confirm Deletion ?", "question", Symbol);
    box.controls = box.controls + OkAndCancel(box.size, "OK", "Cancel");
    return box;
}

DialogTemplate KVNOTE::Dialog() {
    constexpr Size Client{420, 290};
    return {.caption = "",
            .size = Client,
            .controls = Controls{MultiLineEdit(Note, {12, 12, 396, 222})} + OkAndCancel(Client)};
}

DialogTemplate APPEDITSTRING::Dialog() {
    constexpr Size Client{340, 126};
    return {.caption = "",
            .size = Client,
            .controls = Controls{GroupFrame({12, 12, 316, 58}, "&Search For", Frame),
                                 Edit(Text, {22, 36, 296, FieldHeight}, 20)} +
                        OkAndCancel(Client, "OK", "Cancel")};
}

} // namespace kv
