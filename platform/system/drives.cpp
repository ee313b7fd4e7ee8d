/*
 * Translates between lettered paths and paths on the host. GetFullPath makes a path absolute on
 * its drive; ToHostPath then starts at that drive's root and looks up one name after another,
 * while FromHostPath tries the drives that ListDrives reports and keeps the shortest result. The
 * current directory is the state they share: it is held without a lock, and GetFullPath reads it
 * when a path lacks a drive or a root.
 */
#include "platform/system/drives.h"

#include "platform/system/charset.h"
#include "platform/system/profile.h"

#include <cstdlib>

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Separators = "\\/";

std::string currentDirectory;

HostPath Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// An empty result means that the letter is not mapped. Z and C are settled before the profile is
// read, so entries for them there have no effect.
HostPath DriveRoot(char letter) {
    if (letter == 'Z')
        return "/";
    if (letter != 'C')
        return ToUtf8(GetProfileString("drives", std::string(1, letter)));
    const HostPath home = Environment("KORVANE_HOME");
    return home.empty() ? HostDataHome() / "korvane" : fs::absolute(home);
}

bool IsDirectory(const HostPath& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

// The names point into the argument, which must outlive them. A ".." takes back the name before it
// and is dropped at the root: "\A\.\B\..\C" gives A and C.
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> components;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(Separators));
        // The last name has no separator behind it, so the step is capped at what is left.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == ".." && !components.empty())
            components.pop_back();
        else if (!name.empty() && name != "." && name != "..")
            components.push_back(name);
    }
    return components;
}

} // namespace

std::string ListDrives() {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (IsDirectory(DriveRoot(letter)))
            letters += letter;
    }
    return letters;
}

std::string GetWindowsDirectory() {
    return "C:\\WINDOWS";
}

std::string GetCurrentDirectory() {
    if (currentDirectory.empty()) {
        std::error_code error;
        const HostPath started = fs::current_path(error);
        currentDirectory = error ? "" : FromHostPath(started);
    }
    // Still empty when the starting directory is gone or cannot be expressed; the next call then
    // tries again.
    return currentDirectory.empty() ? "C:\\" : currentDirectory;
}

bool SetCurrentDirectory(std::string_view path) {
    if (!IsDirectory(ToHostPath(path)))
        return false;
    // GetFullPath still sees the old directory here, which is what a relative path is meant
    // against.
    currentDirectory = GetFullPath(path);
    return true;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && Separators.find(path.back()) == std::string_view::npos)
        path += '\\';
    return path.append(name);
}

std::string DirectoryOf(std::string_view path) {
    const std::string full = GetFullPath(path);
    // The minimum of 3 keeps the root's "\": "C:\F.TXT" gives "C:\", while "C:\A\F.TXT" gives
    // "C:\A".
    return full.substr(0, std::max<std::size_t>(full.rfind('\\'), 3));
}

std::string FileNameOf(std::string_view path) {
    if (HasDrive(path))
        path.remove_prefix(2);
    return std::string(path.substr(path.find_last_of(Separators) + 1));
}

std::string GetFullPath(std::string_view path) {
    const char drive = HasDrive(path) ? UpperCase(path[0]) : GetCurrentDirectory()[0];
    std::string rest(HasDrive(path) ? path.substr(2) : path);
    // One directory is kept for all drives, so with C:\A current "B" becomes C:\A\B, but "D:B"
    // becomes D:\B. The separator test must come first: GetCurrentDirectory may be waiting for
    // FromHostPath, which calls this with a rooted path, and asking for the current directory then
    // would recurse without end.
    if (rest.find_first_of(Separators) != 0 && drive == GetCurrentDirectory()[0])
        rest = JoinPath(GetCurrentDirectory().substr(2), rest);

    std::string full = {drive, ':', '\\'};
    for (const std::string_view name : Components(rest))
        full = JoinPath(full, name);
    return full;
}

HostPath FindInHostDirectory(const HostPath& directory, std::string_view name) {
    HostPath upper = directory / ToUtf8(UpperCase(name));
    if (HostPath exact = directory / ToUtf8(name); HostPermissions(exact))
        return exact;
    if (HostPermissions(upper))
        return upper;
    // Reading the whole directory is the last resort, after two direct lookups. An exact spelling
    // therefore wins over one that differs in case.
    for (const std::string& entry : HostDirectoryNames(directory)) {
        if (EqualsNoCase(FromUtf8(entry).value_or(""), name))
            return directory / entry;
    }
    return upper;
}

HostPath ToHostPath(std::string_view path) {
    const std::string full = GetFullPath(path);
    HostPath host = DriveRoot(full[0]);
    if (host.empty())
        return host;
    // Each lookup needs the host's spelling of the directory before it. Below a missing directory
    // nothing is found, so the remaining names come out in upper case.
    for (const std::string_view name : Components(std::string_view(full).substr(2)))
        host = FindInHostDirectory(host, name);
    return host;
}

std::string FromHostPath(const HostPath& path) {
    std::error_code ignored;
    const HostPath target = fs::weakly_canonical(path, ignored);
    std::string nearest;
    for (const char letter : ListDrives()) {
        // Links are resolved on both sides, so real locations are compared. A result that begins
        // with ".." lies outside the drive.
        const HostPath below = target.lexically_relative(fs::weakly_canonical(DriveRoot(letter), ignored));
        const std::optional<std::string> rest = FromUtf8(below.string());
        if (below.empty() || *below.begin() == ".." || !rest)
            continue;
        const std::string candidate = GetFullPath(std::string{letter, ':', '\\'} + *rest);
        if (nearest.empty() || candidate.size() < nearest.size())
            nearest = candidate;
    }
    return nearest;
}

HostPath HostDataHome() {
    const HostPath dataHome = Environment("XDG_DATA_HOME");
    // A relative value is treated like an unset one.
    return dataHome.is_absolute() ? dataHome : Environment("HOME") / ".local" / "share";
}

HostPath HostConfigHome() {
    const HostPath configHome = Environment("XDG_CONFIG_HOME");
    return configHome.is_absolute() ? configHome : Environment("HOME") / ".config";
}

std::vector<std::string> HostDirectoryNames(const HostPath& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    return names;
}

} // namespace kv
