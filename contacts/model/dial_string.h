// From a phone number as the user wrote it to the command that makes a modem dial it.
#pragma once

#include "shell/data/parameters.h"

#include <string>
#include <string_view>

namespace kv::contacts {

/// The number as it is dialed from here: without the own area code, or with the long-distance or the
/// international prefix, and behind the PBX prefix. It keeps its punctuation, and ends in a carriage return.
std::string BuildDialString(std::string_view number, const LoadedParameters& settings);

/// "ATD", the letter for tone or pulse, the digits before the first comma, and one carriage return.
std::string BuildDialCommand(std::string_view dialString, char dialingMode);

} // namespace kv::contacts
