// Address books for tests.
#pragma once

#include "shell/data/records.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv::test {

/// Creates the book if need be. The first card of a new book is its second record.
void AddCards(std::string_view book, const std::vector<CardRecord>& cards);
void AddNamedCards(std::string_view book, const std::vector<std::string>& names);
/// In name order, with a "*" after each marked card.
std::vector<std::string> CardNames(std::string_view book);

} // namespace kv::test
