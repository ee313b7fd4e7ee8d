// The directory that holds the user's tables, and the tables as files in it.
#pragma once

#include "shell/data/shared_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// Where bare table names lie, whatever the current directory is. Empty until it is set; D4INIT empties it.
inline const std::string& DataDirectory = CodeBaseSettings.directory;

void SetDataDirectory(std::string_view directory);
bool ChangeToDataDirectory();
std::string DataPath(std::string_view fileName);

bool TableExists(const SharedTable& table);
/// Removes a closed table's data, index, memo and group files. A missing one is no failure.
bool RemoveTableFiles(const SharedTable& table);

/// Whether a table's name is "%", a book's name and "$".
bool IsCardFileName(std::string_view tableName);
/// "CARD" for "%CARD$".
std::string BookNameOf(std::string_view cardFileName);
/// The names of the address books, in alphabetical order.
std::vector<std::string> ListBookNames();

} // namespace kv
