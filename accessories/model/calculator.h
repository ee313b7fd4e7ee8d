// A four-function pocket calculator with memory and percent.
#pragma once

#include <string>

namespace kv::accessories {

/// The keys that are not their own character. All keys double as control and accelerator ids.
enum CalculatorKey : char {
    KeyBackSpace = 8,
    KeyAllClear = 9,
    KeyMemoryAdd = 10,
    KeyMemorySubtract = 11,
    KeyMemoryRecall = 12,
    KeyEnter = 13,
    KeyClearEntry = 'C',
    KeyChangeSign = '_',
};

/// Kept as text, so that an entry such as "1.50" shows as it was typed.
struct CalculatorNumber {
    std::string digits = "0";
    bool negative = false;
};

struct Calculator {
    enum class State { NewNumber, Entering, Error };

    State state = State::NewNumber;
    CalculatorNumber display;
    CalculatorNumber memory;
    /// The left operand of the pending operator.
    double accumulator = 0;
    char pendingOperator = '=';
};

void ClearCalculator(Calculator& calculator);
/// A key that the calculator does not have changes nothing.
void ProcessCalculatorKey(Calculator& calculator, char key);

std::string CalculatorDisplayText(const Calculator& calculator);
bool IsMemoryInUse(const Calculator& calculator);

} // namespace kv::accessories
