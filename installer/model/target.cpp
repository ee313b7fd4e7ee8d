/*
 * Recognizes the installation disk and works out, checks and makes the directory that an
 * installation goes into. Typed text passes through CleanTarget, which yields an upper-case path
 * with a drive in front, the form that CreateTargetDirectory tests for. Problems come back as
 * values or texts, and nothing is shown to the user from here.
 */
#include "installer/model/target.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "shell/data/parameters.h"

namespace kv::installer {
namespace {

constexpr std::uint64_t MinimumFreeBytes = 2'000'000;

std::string RootOf(char drive) {
    return {UpperCase(drive), ':', '\\'};
}

} // namespace

bool IsInstallationDisk(std::string_view directory) {
    return FileExists(JoinPath(directory, ParameterFile)) && FileExists(JoinPath(directory, ArchiveFile));
}

std::optional<bool> IsNetworkInstallationDisk(EngineSettings& settings) {
    const OwnedTable parameters = D4OPEN(settings, ParameterFile);
    // A table without a first record gives no answer, rather than passing for a single-user disk.
    if (D4GO(parameters, 1) != R4SUCCESS)
        return std::nullopt;
    return UpperCase(F4CHAR(parameters[KVPARAM::InstallationType])) == 'N';
}

// A: and B: give 0 just as a non-letter does, so CreateTargetDirectory refuses them as invalid
// drives.
int LetterToDrive(char letter) {
    const char upper = UpperCase(letter);
    return upper >= 'C' && upper <= 'Z' ? upper - 'A' + 1 : 0;
}

std::string RemoveAllBlanks(std::string_view text) {
    std::string packed(text);
    std::erase(packed, ' ');
    return packed;
}

// With Windows in C:\WINDOWS, KV becomes C:\WINDOWS\KV, \KV becomes C:\KV and D:KV becomes D:\KV.
std::string MakeAbsolutePath(std::string_view path) {
    const std::string windows = GetWindowsDirectory();
    const std::size_t colon = path.find(':');
    const bool hasDrive = colon != std::string_view::npos;
    const std::string drive(hasDrive ? path.substr(0, colon + 1) : std::string_view(windows).substr(0, 2));
    const std::string rest(hasDrive ? path.substr(colon + 1) : path);
    if (rest.starts_with('\\') || rest.starts_with('/'))
        return drive + rest;
    // Naming the Windows drive changes nothing for a relative name: C:KV also ends up in
    // C:\WINDOWS\KV.
    return JoinPath(EqualsNoCase(drive, windows.substr(0, 2)) ? windows : drive, rest);
}

std::string SingleUserTarget() {
    return JoinPath(GetWindowsDirectory(), "KVWIN");
}

std::string ServerTarget(char drive) {
    return RootOf(drive) + "KVWIN";
}

// User ANN on drive f gets F:\KVANN.
std::optional<std::string> UserTarget(char drive, std::string_view userName) {
    if (userName.find_first_of("\\/:") != std::string_view::npos)
        return std::nullopt;
    return RootOf(drive).append("KV").append(userName);
}

std::string CleanTarget(std::string_view typed) {
    const std::string path = MakeAbsolutePath(UpperCase(RemoveAllBlanks(typed)));
    // A path such as AB:\X, with its colon in the wrong place, is left as it is, so that
    // CreateTargetDirectory still finds the colon there and refuses it.
    return path[1] == ':' ? GetFullPath(path) : path;
}

std::optional<TargetProblem> CreateTargetDirectory(std::string_view target) {
    // The colon test comes first: once it holds, there is a first character to look at.
    if (target.find(':') != 1 || LetterToDrive(target[0]) == 0 || !DirectoryExists(RootOf(target[0])))
        return TargetProblem::InvalidDrive;
    if (DirectoryExists(target))
        return TargetProblem::Exists;
    if (!MakeDirectory(target) || !SetCurrentDirectory(target))
        return TargetProblem::CannotCreate;
    return std::nullopt;
}

std::string DescribeTargetProblem(TargetProblem problem) {
    switch (problem) {
    case TargetProblem::InvalidDrive: return "Invalid Drive";
    case TargetProblem::Exists: return "Directory Exists, Can't install in this directory";
    default: return "Unable to create Directory";
    }
}

// The limit itself is enough: 2,000,000 bytes pass, 1,999,999 give the message.
std::optional<std::string> CheckFreeBytes(char drive, std::uint64_t freeBytes) {
    if (freeBytes >= MinimumFreeBytes)
        return std::nullopt;
    return Format("Drive %c: has %s bytes available\n\nMininum space required is %s bytes", drive,
                  std::to_string(freeBytes).c_str(), std::to_string(MinimumFreeBytes).c_str());
}

} // namespace kv::installer
