#include "accessories/model/calculator.h"

#include "platform/system/charset.h"

#include <algorithm>
#include <cmath>

namespace kv::accessories {
namespace {

using State = Calculator::State;

constexpr std::size_t DisplayWidth = 15;
constexpr double Overflow = 1e15;
constexpr int MostDecimals = 7;
/// Beyond these a double holds only noise.
constexpr int SignificantDigits = 15;

double ValueOf(const CalculatorNumber& number) {
    const double magnitude = LeadingDouble(number.digits);
    return number.negative ? -magnitude : magnitude;
}

double GetDisplayValue(const Calculator& calculator) {
    return ValueOf(calculator.display);
}

void SetCalculatorError(Calculator& calculator) {
    calculator.state = State::Error;
    calculator.display = {"Error"};
    calculator.memory = {};
}

/// Rounds halves upward, and prints from whole numbers so that scaling back cannot disturb a digit.
CalculatorNumber Rounded(double value) {
    const auto wholeDigits = static_cast<int>(std::to_string(std::llabs(std::llround(value))).size());
    const int decimals = std::clamp(SignificantDigits - wholeDigits, 1, MostDecimals);
    const long long scale = std::llround(std::pow(10, decimals));
    const auto units = static_cast<long long>(std::floor(value * scale + 0.5));

    std::string text = Format("%lld.%0*lld", std::llabs(units) / scale, decimals, std::llabs(units) % scale);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return {text.substr(0, DisplayWidth), units < 0};
}

void FormatCalculatorResult(Calculator& calculator, double value, CalculatorNumber& target) {
    if (std::abs(value) < Overflow)
        target = Rounded(value);
    else
        SetCalculatorError(calculator);
}

void BeginCalculatorEntry(Calculator& calculator) {
    if (calculator.state != State::NewNumber)
        return;
    calculator.state = State::Entering;
    calculator.display = {};
}

void AppendCalculatorChar(Calculator& calculator, char character) {
    if (calculator.display.digits.size() < DisplayWidth)
        calculator.display.digits += character;
}

void EditEntry(Calculator& calculator, char key) {
    BeginCalculatorEntry(calculator);
    std::string& digits = calculator.display.digits;
    if (key == KeyBackSpace)
        digits = digits.size() > 1 ? digits.substr(0, digits.size() - 1) : "0";
    else if (key != '.' && digits == "0")
        digits = key;
    else if (key != '.' || digits.find('.') == std::string::npos)
        AppendCalculatorChar(calculator, key);
}

void FinishPendingOperation(Calculator& calculator, bool asPercent) {
    const char pending = calculator.pendingOperator;
    const double left = calculator.accumulator;
    double right = GetDisplayValue(calculator);
    if (asPercent)
        right *= pending == '+' || pending == '-' ? 0.01 * left : 0.01;

    const auto show = [&](double result) { FormatCalculatorResult(calculator, result, calculator.display); };
    if (pending == '+')
        show(left + right);
    else if (pending == '-')
        show(left - right);
    else if (pending == '*')
        show(left * right);
    else if (pending == '/' && right == 0)
        SetCalculatorError(calculator);
    else if (pending == '/')
        show(left / right);
}

void PressOperator(Calculator& calculator, char key) {
    if (calculator.state == State::Entering) {
        calculator.state = State::NewNumber;
        FinishPendingOperation(calculator, key == '%');
    }
    calculator.pendingOperator = key;
    calculator.accumulator = GetDisplayValue(calculator);
}

void AddToMemory(Calculator& calculator, double amount) {
    FormatCalculatorResult(calculator, ValueOf(calculator.memory) + amount, calculator.memory);
    calculator.state = State::NewNumber;
}

/// The keys that an error locks.
void PressArithmeticKey(Calculator& calculator, char key) {
    if ((key >= '0' && key <= '9') || key == '.' || key == KeyBackSpace)
        EditEntry(calculator, key);
    else if (key == KeyEnter || std::string_view("%*+-/=").find(key) != std::string_view::npos)
        PressOperator(calculator, key);
    else if (key == KeyChangeSign)
        calculator.display.negative = !calculator.display.negative;
}

} // namespace

void ClearCalculator(Calculator& calculator) {
    calculator = {};
}

void ProcessCalculatorKey(Calculator& calculator, char key) {
    switch (UpperCase(key)) {
    case KeyAllClear: ClearCalculator(calculator); break;
    case KeyClearEntry:
        calculator.display = {};
        calculator.state = State::NewNumber;
        break;
    case KeyMemoryAdd: AddToMemory(calculator, GetDisplayValue(calculator)); break;
    case KeyMemorySubtract: AddToMemory(calculator, -GetDisplayValue(calculator)); break;
    case KeyMemoryRecall:
        calculator.display = calculator.memory;
        calculator.state = calculator.pendingOperator == '=' ? State::NewNumber : State::Entering;
        break;
    default:
        if (calculator.state != State::Error)
            PressArithmeticKey(calculator, key);
    }
}

std::string CalculatorDisplayText(const Calculator& calculator) {
    return (calculator.display.negative ? "-" : "") + calculator.display.digits;
}

bool IsMemoryInUse(const Calculator& calculator) {
    return calculator.memory.digits != "0";
}

} // namespace kv::accessories
