// Files and directories by Korvane's paths (drives.h). Nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
bool IsWritableFile(std::string_view path);

/// One DOS name: up to eight characters, perhaps a "." and up to three more. It cannot leave its directory.
bool IsValidFileName(std::string_view name);
/// Case-blind, with "*" and "?".
bool MatchesWildcard(std::string_view name, std::string_view pattern);
/// The names of the files that match the last part of the path, in alphabetical order.
std::vector<std::string> FindFiles(std::string_view pattern);
/// As FindFiles, but "*.EXE" also finds the host's programs and scripts (not its shared libraries), and
/// "*.BAT" its shell scripts.
std::vector<std::string> FindPrograms(std::string_view pattern);
std::vector<std::string> FindDirectories(std::string_view directory);

std::optional<std::string> ReadFile(std::string_view path);
/// All or nothing: an old file is replaced only by a complete new one.
[[nodiscard]] bool WriteFile(std::string_view path, std::string_view bytes, bool executable = false);
/// Replaces a file of the new name.
[[nodiscard]] bool RenameFile(std::string_view from, std::string_view to);
/// True when the file is gone afterwards.
bool RemoveFile(std::string_view path);

/// One level; false when it exists already.
[[nodiscard]] bool MakeDirectory(std::string_view path);
/// Only an empty one.
bool RemoveDirectory(std::string_view path);
std::uint64_t GetFreeBytes(std::string_view directory);

} // namespace kv
