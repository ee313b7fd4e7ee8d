// The installation disk, and the directory that an installation goes into.
#pragma once

#include "platform/engine/engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::installer {

constexpr std::string_view ParameterFile = "KVPARAM.DFT";
constexpr std::string_view ArchiveFile = "KVSOFT.ZIP";

bool IsInstallationDisk(std::string_view directory);
/// Asks the parameter table of the current directory. Nothing when it cannot be read.
std::optional<bool> IsNetworkInstallationDisk(EngineSettings& settings);

/// 3 for C: up to 26 for Z:, and 0 for anything else.
int LetterToDrive(char letter);
std::string RemoveAllBlanks(std::string_view text);
/// A bare name goes under the Windows directory, and a name after another drive into that drive's root.
std::string MakeAbsolutePath(std::string_view path);

std::string SingleUserTarget();
std::string ServerTarget(char drive);
/// Nothing for a name that would be more than one directory.
std::optional<std::string> UserTarget(char drive, std::string_view userName);
/// The directory that a typed text stands for.
std::string CleanTarget(std::string_view typed);

enum class TargetProblem { InvalidDrive, Exists, CannotCreate };
/// Makes a new directory, one level of it, and makes it current.
std::optional<TargetProblem> CreateTargetDirectory(std::string_view target);
std::string DescribeTargetProblem(TargetProblem problem);

/// What to tell the user when a drive has too little room; nothing when it has enough.
std::optional<std::string> CheckFreeBytes(char drive, std::uint64_t freeBytes);

} // namespace kv::installer
