/*
 * Keeps the currency pairs of the conversion table and moves them to another home currency. New
 * and changed rates pass IsValidFactor before they are written together with their reciprocal. A
 * change of home first saves the name as a parameter, then rebuilds the whole table through
 * RenameCurrencyPairs, and tries to put the old name back if the rebuild fails.
 */
#include "accessories/model/currencies.h"

#include "accessories/model/conversions.h"
#include "platform/system/charset.h"
#include "shell/data/parameters.h"
#include "shell/data/tables.h"

#include <set>

namespace kv::accessories {
namespace {

/// The rows of this type are no conversions: they list the currencies' names.
const std::string CurrencyNameType = "CUR_MENU";

/// Anything less is stored as 0. The reverse of this still fits its field, which gives up decimals for it.
constexpr double SmallestFactor = 0.000005;

using Units = std::pair<std::string, std::string>;

// The lower bound also turns away zero, negative numbers and NaN, so the callers can divide 1 by
// an accepted factor.
bool IsValidFactor(const TableHandle& table, double factor) {
    return factor >= SmallestFactor && F4FITS(table[CONVERT::Factor_12], factor);
}

bool AppendPair(const TableHandle& table, const Units& units, double factor) {
    return WriteFields(table, WriteMode::Append,
                       {{CONVERT::Conv_Type, CurrencyType},
                        {CONVERT::Unit_1, units.first},
                        {CONVERT::Unit_2, units.second},
                        {CONVERT::Factor_12, factor},
                        {CONVERT::Factor_21, 1 / factor}});
}

bool AppendCopy(const TableHandle& target, const TableHandle& source) {
    std::vector<FieldValue> values;
    // Relies on the field ids from Conv_Type to Factor_21 being consecutive; both ends are copied.
    for (int field = CONVERT::Conv_Type; field <= CONVERT::Factor_21; ++field)
        values.push_back({field, F4STR(source[field])});
    return WriteFields(target, WriteMode::Append, values);
}

// With old A and new B, (C, A) becomes (C, B), (B, A) becomes (A, B) and (A, B) becomes (B, A). A
// pair that has A first and a third currency second stays as it is.
Units RenamedUnits(const Conversion& pair, const std::string& oldName, const std::string& newName) {
    Units units = {pair.firstUnit, pair.secondUnit};
    if (EqualsNoCase(units.first, newName))
        units.first = oldName;
    // The new name is tested first and the old one only in the else branch, so that a name just
    // replaced is not turned back.
    if (EqualsNoCase(units.second, newName))
        units.second = oldName;
    else if (EqualsNoCase(units.second, oldName))
        units.second = newName;
    // The pair (old, new) turns round rather than pairing a currency with itself.
    if (EqualsNoCase(units.first, oldName) && units.second == oldName)
        units.first = newName;
    return units;
}

bool RenameCurrencyPairs(const std::string& oldName, const std::string& newName) {
    // No filter here: the rows of other types must be copied too, or the replacement would lose
    // them.
    const TableView view(ConversionTable);
    const auto fill = [&](const TableHandle& work) {
        // Renaming can make two pairs equal: with old A and new B, (A, C) and (B, C) both end as
        // (A, C), and the second is dropped.
        std::set<Units> written;
        for (X4TOP(view); !D4EOF(view); X4SKIP(view)) {
            const Conversion row = ReadConversion(view);
            if (row.type != CurrencyType) {
                if (!AppendCopy(work, view))
                    return false;
            } else if (const Units units = RenamedUnits(row, oldName, newName);
                       written.insert(units).second) {
                if (!AppendPair(work, units, 1))
                    return false;
            }
        }
        return true;
    };
    return D4REPLACE(view, fill) == R4SUCCESS;
}

} // namespace

std::vector<std::string> ListCurrencyNames() {
    std::vector<std::string> names;
    for (const Conversion& row : ListConversions(CurrencyNameType))
        names.push_back(row.firstUnit);
    return names;
}

NewPair AddCurrencyPair(const std::string& first, const std::string& second, double factor) {
    if (first == second)
        return {RateResult::SameUnits};
    const TableView view(ConversionTable);
    if (!view)
        return {RateResult::Failed};
    // The order of the units counts: (A, B) does not duplicate (B, A).
    for (const Conversion& pair : ListConversions(CurrencyType)) {
        if (pair.firstUnit == first && pair.secondUnit == second)
            return {RateResult::DuplicatePair, pair.record};
    }
    if (!IsValidFactor(view, factor))
        return {RateResult::InvalidFactor};
    if (!AppendPair(view, {first, second}, factor))
        return {RateResult::Failed};
    return {RateResult::Stored, D4RECNO(view)};
}

RateResult SetCurrencyRate(RecordNumber pair, double factor) {
    const TableView view(ConversionTable);
    if (!view)
        return RateResult::Failed;
    if (!IsValidFactor(view, factor))
        return RateResult::InvalidFactor;
    const bool stored =
        StoreFields(view, pair, {{CONVERT::Factor_12, factor}, {CONVERT::Factor_21, 1 / factor}});
    return stored ? RateResult::Stored : RateResult::Failed;
}

bool ChangeHomeCurrency(const std::string& oldName, const std::string& newName) {
    if (EqualsNoCase(oldName, newName))
        return true;
    // The name goes first: a crash between the two steps then leaves every rate true.
    if (!WriteParameters({{KVPARAM::HomeCurrency, newName}}))
        return false;
    if (RenameCurrencyPairs(oldName, newName))
        return true;
    // The outcome is discarded because the change is reported as failed either way.
    static_cast<void>(WriteParameters({{KVPARAM::HomeCurrency, oldName}}));
    return false;
}

} // namespace kv::accessories
