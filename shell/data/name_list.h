// A table of one field that holds names for the user to choose from: the to-do statuses, the call reasons.
#pragma once

#include "shell/data/shared_tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct NameList {
    SharedTable table;
    int nameLength = 0;
    bool upperCase = false;
    /// The entry that leads to the list's editor. It cannot be added as a name.
    std::string newEntry;
    /// A name that the program relies on, so that it cannot be deleted; empty for none.
    std::string permanentName;
};

struct ListedName {
    RecordNumber record = 0;
    std::string name;
};

/// In the order in which they were added, without trailing blanks.
std::vector<ListedName> ListNames(const NameList& list);
/// Its place among the names, blind to case and to trailing blanks.
std::optional<int> FindName(const std::vector<ListedName>& names, std::string_view name);
/// False for a name that is blank, listed already or the list's newEntry, and when the write fails.
[[nodiscard]] bool AddName(const NameList& list, std::string_view name);
bool IsPermanentName(const NameList& list, std::string_view name);

} // namespace kv
