/*
 * Loads, extends, saves and starts the entries of a short program list, and lists directories and
 * drives to browse. AddLauncherPath changes only the list in memory; SaveLauncherList then writes
 * the whole list in place of the stored one. The limits on number, path and description are
 * applied while adding, those on number and description also while loading.
 */
#include "accessories/model/launcher_list.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "shell/data/directory.h"
#include "shell/data/fields.h"
#include "shell/data/filters.h"
#include "shell/data/tables.h"
#include "shell/support/text.h"

#include <algorithm>

namespace kv::accessories {
namespace {

constexpr std::size_t MostEntries = 20;
constexpr std::size_t LongestPath = 80;
constexpr std::size_t LongestDescription = 14;

std::string CutDescription(std::string_view description) {
    return TrimRight(description.substr(0, LongestDescription));
}

} // namespace

LauncherList LoadLauncherList() {
    const TableView view(PopRunTable, POPRUNFILTERFUNC);
    LauncherList list;
    for (X4TOP(view); !D4EOF(view) && list.size() < MostEntries; X4SKIP(view))
        list.push_back(
            {FieldText(view[KPOPRUN::hot_fld_1]), CutDescription(F4STR(view[KPOPRUN::hot_fld_2]))});
    return list;
}

bool SaveLauncherList(const LauncherList& list) {
    const auto fill = [&](const TableHandle& work) {
        // Stops at the first row that cannot be written, and the false result fails the
        // replacement. An empty list writes nothing, and the fill still counts as done.
        return std::all_of(list.begin(), list.end(), [&](const LauncherEntry& entry) {
            return WriteFields(work, WriteMode::Append,
                               {{KPOPRUN::hot_fld_1, entry.path}, {KPOPRUN::hot_fld_2, entry.description}});
        });
    };
    return D4REPLACE(TableView(PopRunTable), fill) == R4SUCCESS;
}

AddResult AddLauncherPath(LauncherList& list, const std::string& path, std::string_view description) {
    // Tested first, so a full list answers ListFull even for a program that it already holds.
    if (list.size() >= MostEntries)
        return AddResult::ListFull;
    if (path.size() > LongestPath)
        return AddResult::PathTooLong;
    const LauncherEntry entry = {path, UpperCase(CutDescription(description))};
    const bool listed = std::any_of(list.begin(), list.end(), [&](const LauncherEntry& other) {
        return ToHostPath(other.path) == ToHostPath(path);
    });
    // A description whose first 14 characters are blank is empty after the cut, even if text
    // follows.
    if (listed || entry.description.empty())
        return AddResult::Ignored;
    list.push_back(entry);
    return AddResult::Added;
}

bool StartLauncherEntry(const LauncherEntry& entry) {
    // Resolved before the directory changes, since a relative path would mean another file
    // afterwards.
    const std::string path = GetFullPath(entry.path);
    const bool started = SetCurrentDirectory(DirectoryOf(path)) && StartProgram(path);
    // Runs after a failure too, so the process does not stay in the program's directory.
    ChangeToDataDirectory();
    return started;
}

std::vector<Place> ListPlaces(const std::string& directory) {
    std::vector<Place> places;
    if (const std::string parent = DirectoryOf(directory); parent != directory)
        places.push_back({"[..]", parent});
    for (const std::string& name : FindDirectories(directory))
        places.push_back({"[" + name + "]", JoinPath(directory, name)});
    for (const char drive : ListDrives())
        places.push_back({Format("[-%c-]", drive - 'A' + 'a'), Format("%c:\\", drive)});
    return places;
}

} // namespace kv::accessories
