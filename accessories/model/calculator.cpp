/*
 * Implements a calculator that works from left to right without precedence, one key at a time, on
 * numbers kept as text. Digits edit the display; an operator first finishes the pending one, then
 * becomes pending itself with the display as its left operand. The state separates a number being
 * typed from a result that the next digit replaces. Results for display and memory go through
 * Rounded, so later steps calculate with the rounded text and not with the full double.
 */
#include "accessories/model/calculator.h"

#include "platform/system/charset.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

namespace kv::accessories {
namespace {

using State = Calculator::State;

constexpr std::size_t DisplayWidth = 15;
constexpr std::size_t MostDecimals = 7;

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

/// Rounds to seven decimals, halves upward, in decimal on the shortest text that reads back as the value, so
/// that no binary noise reaches a digit. Empty when the rounded value has more whole digits than the display.
std::optional<CalculatorNumber> Rounded(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Large enough for every finite double in fixed notation; 1e308 takes 309 characters.
    std::array<char, 512> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (written.ec != std::errc{})
        return std::nullopt;
    std::string_view text(buffer.data(), written.ptr);
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);

    // A whole number has no point, so both positions are held to the end of the text and the
    // fraction is empty.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    std::string digits = std::string(text.substr(0, point)) + std::string(fraction.substr(0, MostDecimals));
    // From here on digits has exactly seven decimals and no point: 12.5 is 125000000.
    digits.append(MostDecimals - std::min<std::size_t>(fraction.size(), MostDecimals), '0');

    const std::string_view dropped = fraction.substr(std::min<std::size_t>(fraction.size(), MostDecimals));
    const bool pastHalf = !dropped.empty() &&
                          (dropped[0] > '5' || (dropped[0] == '5' &&
                                                dropped.find_first_not_of('0', 1) != std::string_view::npos));
    const bool half = dropped.starts_with('5') && !pastHalf;
    // An exact half goes up only for a positive value: 0.00000005 becomes 0.0000001, while
    // -0.00000005 becomes 0.
    if (pastHalf || (half && !negative)) {
        auto digit = digits.rbegin();
        // Nines turn to zeros until a digit can take the carry. In 9.99999995 every digit kept is
        // a nine, so a 1 goes in front and the result is 10.
        for (; digit != digits.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == digits.rend())
            digits.insert(digits.begin(), '1');
        else
            ++*digit;
    }

    // Tested after the carry, which can add a whole digit.
    if (digits.size() - MostDecimals > DisplayWidth)
        return std::nullopt;
    // The point goes in before the zeros are trimmed, so that 100 does not lose its own.
    digits.insert(digits.size() - MostDecimals, ".");
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    // Cuts to the width without rounding: 1234567890.1234567 is kept as 1234567890.1234. A zero
    // gets no minus sign.
    return CalculatorNumber{digits.substr(0, DisplayWidth), negative && !zero};
}

// A value that Rounded refuses is not written to target; it puts the calculator into Error, which
// empties the memory too.
void FormatCalculatorResult(Calculator& calculator, double value, CalculatorNumber& target) {
    if (const auto rounded = Rounded(value))
        target = *rounded;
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
    // Deleting the last character leaves 0, so the text does not become empty.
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
    // For + and - the percentage is of the left operand: 200 + 10 % adds 20 and shows 220.
    // Otherwise it is a plain hundredth, so 200 * 10 % shows 20.
    if (asPercent)
        right *= pending == '+' || pending == '-' ? 0.01 * left : 0.01;

    const auto show = [&](double result) { FormatCalculatorResult(calculator, result, calculator.display); };
    // With =, % or Enter pending there is nothing to combine, and the display stays as it is.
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
        // Set before the operation is finished, so that an Error found there is not overwritten.
        calculator.state = State::NewNumber;
        FinishPendingOperation(calculator, key == '%');
    }
    // In NewNumber only this part runs: in 5 + * 3 the second operator replaces the first.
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
        // A recalled number counts as typed, so the next operator uses it as the right operand.
        // After = there is nothing to finish, and the next digit replaces it.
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
