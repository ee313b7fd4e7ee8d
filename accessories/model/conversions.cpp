/*
 * Turns rows of the conversion table into Conversion values and applies them to amounts.
 * Temperature rows are worked out by a formula that their order character selects, the others by
 * multiplying or dividing by the factor. FormatAmount makes the text for a result.
 */
#include "accessories/model/conversions.h"

#include "platform/system/charset.h"
#include "shell/data/fields.h"
#include "shell/data/filters.h"
#include "shell/data/tables.h"
#include "shell/support/text.h"

namespace kv::accessories {
namespace {

constexpr char CelsiusAndFahrenheit = '1';
constexpr char CelsiusAndKelvin = '2';
constexpr char FahrenheitAndKelvin = '3';
constexpr double KelvinOffset = 273;

double ToFahrenheit(double celsius) {
    return celsius * 1.8 + 32;
}

double ToCelsius(double fahrenheit) {
    return (5 * fahrenheit - 160) / 9;
}

// Fahrenheit and Kelvin go by way of Celsius: 68 becomes 20 and then 293, and backward 293 - 273 =
// 20 becomes 68 again.
std::optional<double> ConvertTemperature(char order, double amount, bool forward) {
    switch (order) {
    case CelsiusAndFahrenheit: return forward ? ToFahrenheit(amount) : ToCelsius(amount);
    case CelsiusAndKelvin: return forward ? amount + KelvinOffset : amount - KelvinOffset;
    case FahrenheitAndKelvin:
        return forward ? ToCelsius(amount) + KelvinOffset : ToFahrenheit(amount - KelvinOffset);
    default: return std::nullopt;
    }
}

} // namespace

Conversion ReadConversion(const TableHandle& table) {
    return {.record = D4RECNO(table),
            .type = FieldText(table[CONVERT::Conv_Type]),
            .order = F4CHAR(table[CONVERT::Order]),
            .firstUnit = FieldText(table[CONVERT::Unit_1]),
            .secondUnit = FieldText(table[CONVERT::Unit_2]),
            .factor = F4DOUBLE(table[CONVERT::Factor_12])};
}

std::vector<Conversion> ListConversions(const std::string& type) {
    // The view receives the address of this string, so it is declared first and outlives the view.
    const std::string padded = PadRight(type, ' ', CONVERT::TypeLength);
    const TableView view(ConversionTable, CONVERTFILTERFUNC, &padded);
    std::vector<Conversion> conversions;
    for (X4TOP(view); !D4EOF(view); X4SKIP(view))
        conversions.push_back(ReadConversion(view));
    return conversions;
}

std::optional<double> Convert(const Conversion& conversion, double amount, Direction direction) {
    if (conversion.type == TemperatureType)
        return ConvertTemperature(conversion.order, amount, direction == Direction::Forward);
    if (direction == Direction::Forward)
        return amount * conversion.factor;
    // Only the backward way divides; forward, a factor of 0 simply yields 0.
    if (conversion.factor == 0)
        return std::nullopt;
    return amount / conversion.factor;
}

std::string FormatAmount(double amount) {
    const std::string text = StripTrailingZeros(Format("%f", amount));
    // A tiny negative amount such as -0.0000001 is rounded to -0.000000 by the format and would
    // keep its minus sign.
    return text == "-0.0" ? "0.0" : text;
}

} // namespace kv::accessories
