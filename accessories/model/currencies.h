// The currency pairs and rates that the user keeps, and the home currency.
#pragma once

#include "platform/engine/engine.h"

#include <string>
#include <vector>

namespace kv::accessories {

/// After Failed the user has been told why.
enum class RateResult { Stored, SameUnits, DuplicatePair, InvalidFactor, Failed };

struct NewPair {
    RateResult result = RateResult::Failed;
    /// The new pair, or the one that it duplicates.
    RecordNumber record = 0;
};

std::vector<std::string> ListCurrencyNames();

/// One unit of the first currency buys `factor` units of the second.
NewPair AddCurrencyPair(const std::string& first, const std::string& second, double factor);
RateResult SetCurrencyRate(RecordNumber pair, double factor);

/// Turns the pairs against the old home currency into pairs against the new one and sets every rate to 1,
/// all or nothing.
[[nodiscard]] bool ChangeHomeCurrency(const std::string& oldName, const std::string& newName);

} // namespace kv::accessories
