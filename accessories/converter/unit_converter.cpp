/*
 * Shows one panel in two states: the calculator, or a list of conversions with two amount fields
 * and, for currencies, the controls that edit the pairs. A type button fills the list with record
 * numbers, and a row leads back to its record when it is drawn, converted or deleted. One open
 * table serves the dialog, and drawing and converting both move its current record, so code that
 * reads it must position it first. ResetConversionEntry brings the fields and buttons back to a
 * known state after a change of type, selection or list.
 */
#include "accessories/converter/unit_converter.h"

#include "accessories/converter/calculator_dialog.h"
#include "accessories/converter/currency_dialog.h"
#include "accessories/model/conversions.h"
#include "accessories/model/currencies.h"
#include "platform/system/charset.h"
#include "resources/converter.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/fields.h"
#include "shell/data/tables.h"
#include "shell/tools/tools.h"

#include <algorithm>
#include <array>

namespace kv::accessories {
namespace {

using namespace CONVERTER;

constexpr RuledColours ListColours{colour::Navy, colour::White, colour::Navy, colour::Navy, colour::Cyan};

// The key picks the records in the table and the caption is what the user reads; they differ for
// temperature alone.
struct ConversionType {
    std::string_view key;
    std::string_view caption;
};

/// In the order of their buttons.
constexpr std::array<ConversionType, 8> Types = {{{"CURRENCY", "CURRENCY"},
                                                  {"WEIGHT", "WEIGHT"},
                                                  {"VOLUME", "VOLUME"},
                                                  {"LENGTH", "LENGTH"},
                                                  {"TEMP", "TEMPERATURE"},
                                                  {"POWER", "POWER"},
                                                  {"SPEED", "SPEED"},
                                                  {"AREA", "AREA"}}};

struct Converter {
    /// Open throughout, since the list's rows hold record numbers.
    TableView table{ConversionTable};
    // Empty until a type button is pressed, as the converter opens with the calculator.
    std::string ConversionTypeKey;
    /// There while it is on show.
    Window calculator;
};

// ---- The two panels

void ShowCurrencyControls(Window dialog, bool shown) {
    ShowControls(dialog, {Insert, Delete, Rate, NoticeFrame, FirstNoticeLine, SecondNoticeLine}, shown);
}

// Derives the whole panel from two facts, whether the calculator exists and which type is chosen,
// so it must run after either changes.
void ShowConverterControls(const Converter& converter, Window dialog) {
    const bool shown = !converter.calculator;
    ShowControls(dialog,
                 {Frame, ListFrame, Caption, FirstHeader, SecondHeader, Units, LeftAmountFrame, LeftAmount,
                  Forward, Backward, RightAmountFrame, RightAmount},
                 shown);
    ShowCurrencyControls(dialog, shown && converter.ConversionTypeKey == CurrencyType);
    InvalidateWindow(dialog);
}

void ShowCalculatorPanel(Converter& converter, Window dialog) {
    if (!converter.calculator)
        converter.calculator = OpenCalculator(dialog);
    ShowConverterControls(converter, dialog);
}

// Clears both amounts and waits for a choice in the list. The amount fields are enabled only if a
// row is selected, so call this after the selection has been made.
void ResetConversionEntry(Window dialog) {
    for (const int edit : {LeftAmount, RightAmount}) {
        SetWindowText(dialog[edit], "");
        // ConvertAmount may have raised the limit for a long result; this puts it back for typing.
        LimitText(dialog[edit], AmountLength);
    }
    // Focus moves before the controls are disabled, so that it is not left on one of them.
    SetFocus(dialog[Units]);
    EnableControls(dialog, {Forward, Backward, Rate}, false);
    EnableControls(dialog, {LeftAmount, RightAmount}, SelectedItem(dialog[Units]).has_value());
}

// A selected record of 0 stands for none, which is what a new type or a deletion passes.
void FillConversionList(const Converter& converter, Window list, RecordNumber selected) {
    const WaitCursor hourglass;
    ListClear(list);
    for (const Conversion& row : ListConversions(converter.ConversionTypeKey))
        ListAdd(list, row.firstUnit, row.record);
    PadListWithBlankRows(list);
    SelectItem(list, selected);
}

void ChooseType(Converter& converter, Window dialog, const ConversionType& type) {
    converter.ConversionTypeKey = type.key;
    SetWindowText(dialog[Caption], type.caption);
    FillConversionList(converter, dialog[Units], 0);
    // The calculator must be gone before the controls are shown, because ShowConverterControls
    // hides them while it exists.
    SendMessage(converter.calculator, {WM_CLOSE_CALCULATOR});
    ShowConverterControls(converter, dialog);
    ResetConversionEntry(dialog);
}

// ---- Converting

double AmountIn(Window edit) {
    return LeadingDouble(GetWindowText(edit));
}

/// The only way to the buttons for an amount that is not positive.
void BeginEntry(Window dialog) {
    if (!SelectedItem(dialog[Units]))
        return;
    // The reset disables the buttons and sends focus to the list, so both are set afterwards.
    ResetConversionEntry(dialog);
    EnableControls(dialog, {Forward, Backward}, true);
    SetFocus(dialog[LeftAmount]);
}

// An amount of zero or less takes away Rate but leaves Forward and Backward as they are. After
// BeginEntry, typing -40 for a temperature therefore keeps them enabled.
void FollowAmount(Window dialog, Window edit) {
    const bool positive = AmountIn(edit) > 0;
    if (positive)
        EnableControls(dialog, {Forward, Backward}, true);
    EnableWindow(dialog[Rate], positive);
}

void ConvertAmount(const Converter& converter, Window dialog, Direction direction) {
    const std::optional<RecordNumber> record = SelectedItem(dialog[Units]);
    // The table stands wherever the last drawn row left it, so the record is found again before it
    // is read.
    if (!record || !GoToLiveRecord(converter.table, *record))
        return;
    const bool forward = direction == Direction::Forward;
    const Conversion row = ReadConversion(converter.table);
    if (const std::optional<double> result =
            Convert(row, AmountIn(dialog[forward ? LeftAmount : RightAmount]), direction)) {
        // A result may be longer than what can be typed, and is shown whole.
        const Window target = dialog[forward ? RightAmount : LeftAmount];
        const std::string amount = FormatAmount(*result);
        // The limit is raised before the text is set, and does not drop below AmountLength.
        LimitText(target, std::max(AmountLength, static_cast<int>(amount.size())));
        SetWindowText(target, amount);
    } else if (row.type != TemperatureType)
        ShowCaution(dialog, "Invalid Factor");
}

// ---- Keeping the currency pairs

void TakeRate(Window dialog) {
    const std::optional<RecordNumber> record = SelectedItem(dialog[Units]);
    const double left = AmountIn(dialog[LeftAmount]);
    const double right = AmountIn(dialog[RightAmount]);
    // The rate is what one unit on the left is worth on the right: 2 against 3 gives 1.5. Testing
    // both amounts first keeps a zero out of the division.
    if (record && left != 0 && right != 0) {
        const RateResult result = SetCurrencyRate(*record, right / left);
        if (result == RateResult::Failed)
            return;
        if (result == RateResult::InvalidFactor)
            ShowCaution(dialog, "Invalid Factor");
    }
    ResetConversionEntry(dialog);
}

void InsertConversionRow(const Converter& converter, Window dialog) {
    // A duplicate answers the record of the existing pair, so the list then selects that one; 0
    // changes nothing.
    if (const RecordNumber record = OpenNewCurrencyDialog(dialog)) {
        FillConversionList(converter, dialog[Units], record);
        ResetConversionEntry(dialog);
    }
}

void DeleteConversionRow(const Converter& converter, Window dialog) {
    const Window list = dialog[Units];
    // Taken before the list is refilled, so that the selection can land near the deleted row.
    const int row = ListSelection(list);
    const std::optional<RecordNumber> record = SelectedItem(list);
    if (!record) {
        ShowError(dialog, "No selection for delete");
    } else if (ConfirmDelete(dialog) && DeleteRecord(converter.table, *record)) {
        FillConversionList(converter, list, 0);
        SelectNearestItem(list, row);
        ResetConversionEntry(dialog);
    }
    SetFocus(list);
}

// ---- The dialog

bool InitConverter(Converter& converter, Window dialog) {
    constexpr int ButtonGap = 4;
    PlaceButtonRow(
        dialog,
        {{ShowCalculator}, {Currency}, {Weight}, {Volume}, {Length}, {Temperature}, {Power}, {Speed}, {Area}},
        ButtonGap);
    ListSetRowHeight(dialog[Units], SystemFont.height + 2);
    ShowCalculatorPanel(converter, dialog);
    return true;
}

bool RunConverterCommand(Converter& converter, Window dialog, const Message& message) {
    const int command = message.command();
    switch (command) {
    case Units:
        if (message.notification() == LBN_SELCHANGE)
            ResetConversionEntry(dialog);
        else if (message.notification() == LBN_DBLCLK)
            BeginEntry(dialog);
        break;
    case LeftAmount:
    case RightAmount:
        if (message.notification() == EN_CHANGE)
            FollowAmount(dialog, dialog[command]);
        break;
    case Forward: ConvertAmount(converter, dialog, Direction::Forward); break;
    case Backward: ConvertAmount(converter, dialog, Direction::Backward); break;
    case Rate: TakeRate(dialog); break;
    case Insert: InsertConversionRow(converter, dialog); break;
    case Delete: DeleteConversionRow(converter, dialog); break;
    case ShowCalculator: ShowCalculatorPanel(converter, dialog); break;
    default:
        // The ids of the type buttons must run without gaps in the order of Types: Currency gives
        // index 0, and Currency + 2 gives VOLUME.
        if (command >= Currency && command <= Area)
            ChooseType(converter, dialog, Types[command - Currency]);
    }
    return true;
}

bool PressListKey(Window dialog, const Key& key) {
    if (key.code == VK_RETURN)
        BeginEntry(dialog);
    return key.code == VK_RETURN;
}

void DrawConversionRowText(const Converter& converter, const DrawItem& item, Colour ink) {
    // Two equal columns, each indented by 4: in a row 200 wide the first text starts at 4 and the
    // second at 104, both 96 wide.
    constexpr int Indent = 4;
    // This moves the shared table for each row drawn; a record that cannot be reached leaves its
    // row without text.
    if (D4GO(converter.table, static_cast<RecordNumber>(item.data)) != R4SUCCESS)
        return;
    const int half = item.rect.width / 2;
    const Conversion row = ReadConversion(converter.table);
    DrawRowText(item, Indent, half - Indent, row.firstUnit, ink);
    DrawRowText(item, half + Indent, half - Indent, row.secondUnit, ink);
}

bool DrawConversionItem(const Converter& converter, const DrawItem& item) {
    if (const std::optional<Colour> ink = DrawRuledRow(item, ListColours))
        DrawConversionRowText(converter, item, *ink);
    return true;
}

/// The panel stands on light grey behind the calculator, and on the dialog's own colour otherwise.
bool PaintConverter(const Converter& converter, Window dialog, const Canvas& canvas) {
    constexpr Colour Outline{8, 0, 0};
    const Rect frame = GetWindowRect(dialog[Frame]).shrunk(-2, -2);
    if (converter.calculator)
        canvas.fill(frame, colour::LightGrey);
    canvas.frame(frame, Outline, 2);
    return true;
}

bool UnitConverterDlgProc(Converter& converter, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitConverter(converter, dialog);
    case WM_COMMAND: return RunConverterCommand(converter, dialog, message);
    case WM_VKEYTOITEM: return PressListKey(dialog, message.key);
    case WM_DRAWITEM: return DrawConversionItem(converter, message.drawItem());
    case WM_PAINT: return PaintConverter(converter, dialog, message.canvas());
    default: return false;
    }
}

} // namespace

void OpenUnitConverter() {
    // Opening the table here first means that no dialog appears if it cannot be opened. This view
    // lives until CreateToolDialog returns; the dialog's Converter has its own.
    if (const TableView table(ConversionTable); table)
        CreateToolDialog(CMD_UNIT_CONVERTER, Dialog(WorkArea().size()), WithState(UnitConverterDlgProc));
}

} // namespace kv::accessories
