// One tool is open at a time, as a modeless dialog in the work area. Its tool-bar button stays pressed.
#pragma once

#include "resources/main_window.h"

namespace kv {

// A handle whose window is gone is false, so nobody has to clear these.
inline Window MainWindow;
inline Window ToolbarWindow;
/// The open tool's dialog: it gets dialog navigation and CMD_CLOSE_MODULE.
inline Window ActiveModuleDialog;
/// Gets the keys of CalcAccelerators as commands, before anybody else sees them.
inline Window AcceleratorWindow;
/// A dialog inside the tool that has a tab order of its own.
inline Window SecondaryDialog;

/// While it is set, the sign-on picture is not painted.
inline bool ModuleOpen = false;
inline bool LoggedIn = false;
inline bool ReorganizePending = false;

/// To the tool bar, with a command as wParam: whether its button is pressed.
constexpr MessageId WM_BUTTON_QUERY = WM_USER + 4;
/// To the tool bar, with a command as wParam: lParam 1 presses its button and 0 releases it.
constexpr MessageId WM_BUTTON_STATE = WM_USER + 5;
void SetToolButton(MainCommand command, bool pressed);

/// Closes the open tool, unless it is the tool of that command; then it answers false.
bool CloseActiveModule(int command);

/// Creates a tool's dialog as the ActiveModuleDialog. A template without a size fills the work area. After
/// the procedure has seen CMD_CLOSE_MODULE the dialog is destroyed and the command's button released.
Window CreateToolDialog(MainCommand command, DialogTemplate dialog, DialogProc proc);

/// A procedure with a state that lives exactly as long as its dialog: the place for a tool's table views.
template <typename State, typename... Arguments>
DialogProc WithState(bool (*proc)(State&, Window, const Message&), Arguments&&... arguments) {
    const std::shared_ptr<State> state(new State{std::forward<Arguments>(arguments)...});
    return [proc, state](Window dialog, const Message& message) { return proc(*state, dialog, message); };
}

/// The main window's client area left of the tool bar.
Rect WorkArea();
/// Puts a pop-up into the work area's bottom right corner.
void PlaceDialogInWorkArea(Window dialog);
void CenterDialogInWorkArea(Window dialog);

} // namespace kv
