/*
 * Runs the calculator as a modeless child dialog of the converter, passing its control ids to the
 * model as keys. Each command changes the Calculator held with the dialog procedure and then shows
 * the readout from it again, so the state lives in the model and not in the controls.
 */
#include "accessories/converter/calculator_dialog.h"

#include "accessories/model/calculator.h"
#include "resources/converter.h"
#include "shell/tools/tools.h"

namespace kv::accessories {
namespace {

using namespace CALC;

void ShowCalculatorDisplay(const Calculator& calculator, Window dialog) {
    SetWindowText(dialog[Display], CalculatorDisplayText(calculator));
    SetWindowText(dialog[MemoryMark], IsMemoryInUse(calculator) ? "M" : "");
    // Focus goes back to the converter's button after each key, so it does not stay on a
    // calculator button.
    SetFocus(GetParent(dialog)[CONVERTER::ShowCalculator]);
}

bool InitCalculator(const Calculator& calculator, Window dialog) {
    AcceleratorWindow = dialog;
    MoveWindow(dialog,
               GetWindowRect(GetParent(dialog)[CONVERTER::Frame]).centred(GetWindowRect(dialog).size()));
    SetHandCursor(dialog);
    ShowCalculatorDisplay(calculator, dialog);
    return true;
}

bool PressKey(Calculator& calculator, Window dialog, int key) {
    // The command id is itself the key's character; a control with another kind of id would reach
    // the model as a key too.
    ProcessCalculatorKey(calculator, static_cast<char>(key));
    ShowCalculatorDisplay(calculator, dialog);
    return true;
}

bool PaintCalculator(Window dialog, const Canvas& canvas) {
    constexpr int RightPadding = 6;
    const Rect mark = GetWindowRect(dialog[MemoryMark]);
    const Rect display = GetWindowRect(dialog[Display]);
    const Rect readout = Rect::fromEdges(mark.x, mark.y, display.right() + RightPadding, display.bottom());
    canvas.frame(GetClientRect(dialog), colour::Black);
    // The box is two larger on each side, so its edge stays visible round the black fill that
    // follows.
    canvas.box(readout.shrunk(-2, -2), colour::Red, colour::White);
    canvas.fill(readout, colour::Black);
    return true;
}

bool CalculatorDlgProc(Calculator& calculator, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitCalculator(calculator, dialog);
    case WM_COMMAND: return PressKey(calculator, dialog, message.command());
    case WM_PAINT: return PaintCalculator(dialog, message.canvas());
    case WM_CLOSE_CALCULATOR: DestroyWindow(dialog); return true;
    default: return false;
    }
}

} // namespace

Window OpenCalculator(Window converter) {
    return CreateDialog(Dialog(), converter, WithState(CalculatorDlgProc));
}

} // namespace kv::accessories
