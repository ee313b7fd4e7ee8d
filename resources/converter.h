// The unit converter, its calculator, and the dialog for a new currency pair.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace CONVERTER {
enum Control {
    Units = 100,
    RightAmount = 103,
    Caption = 104,
    FirstNoticeLine = 109,
    SecondNoticeLine = 110,
    NoticeFrame = 112,
    Frame = 113,
    ListFrame = 114,
    LeftAmountFrame = 116,
    RightAmountFrame = 117,
    FirstHeader = 119,
    SecondHeader = 120,
    LeftAmount = 200,
    Rate = 517,
    Delete = 518,
    Insert = 519,
    ShowCalculator = 556,
    Currency,
    Weight,
    Volume,
    Length,
    Temperature,
    Power,
    Speed,
    Area,
    Forward,
    Backward,
};

/// With its panel in the middle of the room above the buttons, which are left for the tool to place.
DialogTemplate Dialog(Size size);
} // namespace CONVERTER

namespace CALC {
/// A key's id is its code.
enum Control { Display = 400, MemoryMark = 500 };
DialogTemplate Dialog();
} // namespace CALC

namespace CURRENCY {
enum Control { FirstCurrency = 106, SecondCurrency, Factor };
DialogTemplate Dialog();
} // namespace CURRENCY

} // namespace kv
