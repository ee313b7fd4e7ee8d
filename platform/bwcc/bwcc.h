// The dressed controls: picture buttons, radio buttons, check boxes, frames and lines.
#pragma once

#include "platform/window/controls.h"

namespace kv {

/// Registers the classes "BorBtn", "BorRadio", "BorCheck" and "BorShade".
void RegisterBwccClasses();

/// A button of a tool's bottom row, with its picture above its caption.
constexpr Size ToolButtonSize{72, 48};
/// A dialog's button, with its picture beside its caption.
constexpr Size DialogButtonSize{96, 32};
/// The height that suits a radio button or a check box.
constexpr int ChoiceHeight = 20;

/// The picture stands above the caption where there is room for that, else beside it. Either may be empty.
ControlTemplate PictureButton(int id, Rect rect, std::string caption, std::string picture);
/// Of ToolButtonSize, for the tool to place.
ControlTemplate ToolButton(int id, std::string caption, std::string picture);
ControlTemplate DialogButton(int id, Point at, std::string caption, std::string picture);
ControlTemplate OkButton(Point at, std::string caption = "OK");
ControlTemplate CancelButton(Point at, std::string caption = "CANCEL");

/// Radio buttons that follow each other in a template are one group.
ControlTemplate RadioButton(int id, Rect rect, std::string caption);
ControlTemplate CheckBox(int id, Rect rect, std::string caption);

/// The room that a group frame's caption takes from its top.
constexpr int GroupCaptionHeight = 22;
/// A sunken panel, to be listed before the controls that lie on it. Its mnemonic leads to the first of them.
ControlTemplate GroupFrame(Rect rect, std::string caption = "", int id = -1);
/// An engraved line along the longer side of a rectangle two pixels thick.
ControlTemplate Rule(Rect rect, int id = -1);

/// Draws a picture button in any of its states, for windows that are buttons of their own kind.
void DrawBitmapButton(Canvas canvas, const ButtonLook& look);

} // namespace kv
