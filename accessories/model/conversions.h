// Converting amounts between the two units of a row of CONVERT.
#pragma once

#include "shell/data/shared_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace kv::accessories {

inline const std::string CurrencyType = "CURRENCY";
inline const std::string TemperatureType = "TEMP";

constexpr int AmountLength = 20;

struct Conversion {
    RecordNumber record = 0;
    std::string type;
    /// Picks the formula of a temperature row.
    char order = ' ';
    std::string firstUnit;
    std::string secondUnit;
    /// An amount in the first unit times this is the amount in the second. It serves both directions.
    double factor = 0;
};

enum class Direction { Forward, Backward };

/// The table's current record.
Conversion ReadConversion(const TableHandle& table);
/// In the order of their units.
std::vector<Conversion> ListConversions(const std::string& type);

/// Nothing when the row has no formula, or a factor of 0 to divide by.
std::optional<double> Convert(const Conversion& conversion, double amount, Direction direction);
/// Up to six decimals, and at least one; never an exponent, so that a large result may be longer than an
/// amount that can be typed.
std::string FormatAmount(double amount);

} // namespace kv::accessories
