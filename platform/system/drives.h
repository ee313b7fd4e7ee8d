// The machine as Korvane sees it: lettered drives, case-blind names, and "\" or "/" between them.
// C: is $KORVANE_HOME, Z: is the host's root, and WIN.INI [drives] maps further letters.
#pragma once

#include "platform/system/host_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// The letters of the drives that can be reached now, in alphabetical order.
std::string ListDrives();
std::string GetWindowsDirectory();

/// Directories are given without a closing "\", except for a drive's root.
std::string GetCurrentDirectory();
bool SetCurrentDirectory(std::string_view path);

std::string JoinPath(std::string_view directory, std::string_view name);
std::string DirectoryOf(std::string_view path);
std::string FileNameOf(std::string_view path);
/// With its drive, and without "." and "..". It never leads above the drive's root.
std::string GetFullPath(std::string_view path);

/// Names that exist keep the host's spelling, the others are upper case. Empty for an unknown drive.
HostPath ToHostPath(std::string_view path);
/// The entry of that name in a host directory, spelled as by ToHostPath.
HostPath FindInHostDirectory(const HostPath& directory, std::string_view name);
/// On the drive that lies nearest. Empty when the path cannot be written in Windows-1252.
std::string FromHostPath(const HostPath& path);

/// $XDG_DATA_HOME or its default.
HostPath HostDataHome();
/// $XDG_CONFIG_HOME or its default.
HostPath HostConfigHome();
/// The names in a host directory, in no order; none when it cannot be read.
std::vector<std::string> HostDirectoryNames(const HostPath& directory);

} // namespace kv
