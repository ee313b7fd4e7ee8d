/*
 * Draws the dressed dialog controls and builds the templates that ask for them.
 * RegisterBwccClasses ties each class name to its drawing code, and has to run before a template
 * with such a name becomes a window. The button drawers take their whole state from a ButtonLook
 * and keep none between calls, while the frame asks its window for caption and state. Most
 * template functions are thin layers over PictureButton or GroupFrame, so a change to either
 * reaches them all.
 */
#include "platform/bwcc/bwcc.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

constexpr Colour Ink{32, 32, 48};
constexpr Colour RestingFace{224, 224, 224};
constexpr Colour FocusedFace{255, 255, 224};
constexpr Colour PressedFace{176, 184, 200};
constexpr Colour Shadow{150, 150, 150};
constexpr Colour Panel{206, 206, 206};
constexpr Font ButtonFont{.height = 13};
constexpr Size ButtonCorner{6, 6};
constexpr int MarkSide = 14;
constexpr int Gap = 6;

int CaptionWidth(const Canvas& canvas, std::string caption) {
    // The ampersand marks the mnemonic and takes no width on the screen. The caption is a copy, so
    // the caller's stays whole.
    std::erase(caption, '&');
    return canvas.textWidth(caption);
}

// Picks one of three layouts. Without a caption the picture is centred alone; in a high enough
// room it stands above the caption, else beside it. With a line height of 15 the limit is 33: a
// room 42 high gets a picture of 27 above, one 26 high a picture of 20 beside.
void DrawButtonContent(const Canvas& canvas, const Rect& room, const ButtonLook& look) {
    constexpr int LargestPicture = 32;
    constexpr int PictureBeside = 20;
    const int lineHeight = canvas.font().height + 2;
    Rect caption = room;
    Rect picture;
    if (look.caption.empty()) {
        const int side = std::min({room.width, room.height, LargestPicture});
        picture = room.centred({side, side});
    } else if (room.height >= lineHeight + PictureBeside - 2) {
        const int side = std::min(room.height - lineHeight, LargestPicture);
        const Rect both = room.centred({room.width, side + lineHeight});
        picture = {room.x + (room.width - side) / 2, both.y, side, side};
        // The caption may run 2 pixels past the room on either side, which gives a long word a
        // little more space.
        caption = {room.x - 2, picture.bottom(), room.width + 4, lineHeight + 1};
    } else {
        const int side = std::min(room.height, PictureBeside);
        const int width = CaptionWidth(canvas, look.caption) + 2;
        // A text 40 wide makes a block of 20 + 4 + 42 = 66. Counted from its left edge, the
        // picture ends at 20, the caption's box runs from 22 to 68, and the text centred in it
        // from 25 to 65.
        const Rect both = room.centred({side + Gap - 2 + width, side});
        picture = {both.x, both.y, side, side};
        caption = {both.right() - width - 2, room.y, width + 4, room.height};
    }
    // With no picture to make way for, the split above is given up and the caption is centred in
    // the whole room.
    if (look.picture.empty())
        caption = room;
    else
        canvas.picture(picture, look.picture, look.enabled ? PictureLook::Normal : PictureLook::Faded);
    canvas.textIn(caption, look.caption, look.enabled ? look.textColour : colour::Grey,
                  DT_CENTER | DT_MNEMONIC);
}

/// Draws the caption beside a radio button's or check box's mark, and answers where the mark goes.
Rect DrawChoiceCaption(const Canvas& canvas, const ButtonLook& look) {
    const Rect caption = Rect::fromEdges(MarkSide + Gap, 0, look.rect.width, look.rect.height);
    canvas.textIn(caption, look.caption, look.enabled ? look.textColour : colour::Grey, DT_MNEMONIC);
    if (look.focused) {
        // The frame starts 3 pixels before the caption, so the limit of caption.width + 3 ends it
        // at the control's right edge.
        const int width = std::min(CaptionWidth(canvas, look.caption) + 6, caption.width + 3);
        canvas.focusFrame(
            Rect{caption.x - 3, 0, width, caption.height}.centred({width, canvas.font().height + 4}),
            look.textColour);
    }
    // In a control 20 high the mark of 14 starts at 3.
    return {0, (look.rect.height - MarkSide) / 2, MarkSide, MarkSide};
}

Colour MarkGround(const ButtonLook& look) {
    // A pressed mark takes the panel's colour until the button is let go, as a disabled one does
    // all the time.
    return look.enabled && !look.pressed ? colour::White : Panel;
}

void DrawRadioButton(Canvas canvas, const ButtonLook& look) {
    const Rect mark = DrawChoiceCaption(canvas, look);
    canvas.ellipse(mark, look.enabled ? Ink : colour::Grey, MarkGround(look));
    if (look.checked)
        canvas.ellipse(mark.shrunk(3, 3), look.enabled ? colour::Navy : colour::Grey,
                       look.enabled ? colour::Navy : colour::Grey);
}

void DrawCheckBox(Canvas canvas, const ButtonLook& look) {
    const Rect mark = DrawChoiceCaption(canvas, look);
    canvas.box(mark, look.enabled ? Ink : colour::Grey, MarkGround(look));
    // The corners are laid out for a mark of 14 pixels and do not scale with MarkSide.
    std::array<Point, 6> tick = {{{2, 8}, {6, 12}, {12, 4}, {10, 2}, {6, 8}, {4, 6}}};
    for (Point& corner : tick)
        corner = {mark.x + corner.x, mark.y + corner.y};
    if (look.checked)
        canvas.polygon(tick, {}, look.enabled ? colour::Navy : colour::Grey);
}

void DrawShade(Window shade, Canvas canvas) {
    const Rect rect = GetClientRect(shade);
    // A line from Rule is two pixels thick and has no inside to fill; its bevel's two edges alone
    // make it look engraved.
    if (std::min(rect.width, rect.height) > 2)
        canvas.fill(rect.shrunk(1, 1), Panel);
    canvas.bevel(rect, colour::Grey, colour::White);
    canvas.setFont(BoldDialogFont);
    canvas.textIn({8, 2, rect.width - 16, GroupCaptionHeight - 2}, GetWindowText(shade),
                  IsWindowEnabled(shade) ? colour::Navy : colour::Grey, DT_MNEMONIC);
}

Result ShadeWndProc(Window shade, const Message& message) {
    if (message.id == WM_PAINT)
        DrawShade(shade, message.canvas());
    // Painting goes on to the default handling too, like every other message.
    return DefWindowProc(shade, message);
}

} // namespace

void DrawBitmapButton(Canvas canvas, const ButtonLook& look) {
    const Rect& rect = look.rect;
    const bool marked = look.enabled && (look.focused || look.isDefault);
    // The order matters: pressed wins over disabled, and disabled over focused.
    const Colour face = look.pressed    ? PressedFace
                        : !look.enabled ? Panel
                        : look.focused  ? FocusedFace
                                        : RestingFace;
    canvas.roundBox(rect, ButtonCorner, look.enabled ? Ink : colour::Grey, face);
    // The navy ring takes the place of the bevel, so a focused or default button shows being
    // pressed by its face and the shift alone. A disabled button gets neither ring nor bevel.
    if (marked)
        canvas.roundBox(rect.shrunk(1, 1), {4, 4}, colour::Navy, {});
    else if (look.enabled)
        canvas.bevel(rect.shrunk(1, 1), look.pressed ? Shadow : colour::White,
                     look.pressed ? PressedFace : Shadow);

    // Picture and caption move one pixel right and down together, as if the button sank.
    const int shift = look.pressed ? 1 : 0;
    DrawButtonContent(canvas, rect.shrunk(3, 3).moved(shift, shift), look);
}

void RegisterBwccClasses() {
    RegisterButtonClass("BorBtn", ButtonKind::Push, DrawBitmapButton);
    RegisterButtonClass("BorRadio", ButtonKind::Radio, DrawRadioButton);
    RegisterButtonClass("BorCheck", ButtonKind::Check, DrawCheckBox);
    RegisterClass({"BorShade", ShadeWndProc});
}

ControlTemplate PictureButton(int id, Rect rect, std::string caption, std::string picture) {
    return {"BorBtn", id, rect, std::move(caption), WS_TABSTOP, std::move(picture)};
}

ControlTemplate ToolButton(int id, std::string caption, std::string picture) {
    return PictureButton(id, {0, 0, ToolButtonSize.width, ToolButtonSize.height}, std::move(caption),
                         std::move(picture))
        .inFont(ButtonFont);
}

ControlTemplate DialogButton(int id, Point at, std::string caption, std::string picture) {
    return PictureButton(id, {at.x, at.y, DialogButtonSize.width, DialogButtonSize.height},
                         std::move(caption), std::move(picture));
}

ControlTemplate OkButton(Point at, std::string caption) {
    return DialogButton(IDOK, at, std::move(caption), "ok").with(BS_DEFAULT);
}

ControlTemplate CancelButton(Point at, std::string caption) {
    return DialogButton(IDCANCEL, at, std::move(caption), "cancel");
}

ControlTemplate RadioButton(int id, Rect rect, std::string caption) {
    return {"BorRadio", id, rect, std::move(caption), WS_TABSTOP};
}

ControlTemplate CheckBox(int id, Rect rect, std::string caption) {
    return {"BorCheck", id, rect, std::move(caption), WS_TABSTOP};
}

ControlTemplate GroupFrame(Rect rect, std::string caption, int id) {
    return {"BorShade", id, rect, std::move(caption), WS_TRANSPARENT};
}

ControlTemplate Rule(Rect rect, int id) {
    return GroupFrame(rect, "", id);
}

} // namespace kv
