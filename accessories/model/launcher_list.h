// The programs of the hot menu, kept in KPOPRUN.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::accessories {

struct LauncherEntry {
    std::string path;
    std::string description;

    bool operator==(const LauncherEntry&) const = default;
};

using LauncherList = std::vector<LauncherEntry>;

enum class AddResult { Added, Ignored, ListFull, PathTooLong };

/// At most twenty, in the order of their descriptions.
LauncherList LoadLauncherList();
/// All or nothing.
[[nodiscard]] bool SaveLauncherList(const LauncherList& list);

/// A program that is listed already, or has no description, is ignored.
AddResult AddLauncherPath(LauncherList& list, const std::string& path, std::string_view description);

/// Starts the program in its own directory, and returns to the data directory.
[[nodiscard]] bool StartLauncherEntry(const LauncherEntry& entry);

/// The rows of the launcher's directory list: "[..]", "[name]" for each directory and "[-c-]" for each drive.
struct Place {
    std::string label;
    std::string path;
};
std::vector<Place> ListPlaces(const std::string& directory);

} // namespace kv::accessories
