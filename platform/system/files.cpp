/*
 * Carries out file operations on lettered paths and reports failure as false, an empty result or
 * 0. Reading, writing, renaming and removing run through OnHost, which translates the path and
 * turns a FileError from the host layer into false. The listings share FindEntries, which filters
 * one host directory by name and type; FindPrograms then also looks into the files themselves to
 * recognise programs and scripts.
 */
#include "platform/system/files.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"

#include <algorithm>
#include <array>
#include <bit>
#include <elf.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {
namespace {

namespace fs = std::filesystem;

/// Runs an action on a path's host file; false for an unknown drive or a failure.
bool OnHost(std::string_view path, const std::function<void(const HostPath&)>& action) {
    const HostPath host = ToHostPath(path);
    if (host.empty())
        return false;
    try {
        // The action returns nothing: it has succeeded if it did not throw.
        action(host);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::vector<std::string> FindEntries(std::string_view directory, std::string_view pattern,
                                     fs::file_type type) {
    const HostPath host = ToHostPath(directory);
    std::vector<std::string> names;
    for (const std::string& entry : HostDirectoryNames(host)) {
        const std::optional<std::string> name = FromUtf8(entry);
        std::error_code ignored;
        // The name is tested first, which spares asking the host about entries that do not match.
        // Names that Windows-1252 cannot express are left out. status() follows links, so a link
        // to a file counts as a file.
        if (name && MatchesWildcard(*name, pattern) && fs::status(host / entry, ignored).type() == type)
            names.push_back(*name);
    }
    // Compared in upper case, so that "b" sorts between "A" and "C" and not after both.
    std::sort(names.begin(), names.end(), [](const std::string& left, const std::string& right) {
        return UpperCase(left) < UpperCase(right);
    });
    return names;
}

bool IsExecutable(const HostPath& file) {
    return access(file.c_str(), X_OK) == 0;
}

/// An ELF file that can be started: one that names its loader, or a static one. Shared
/// libraries carry the execute bit too, but name none.
template <typename Header, typename Segment>
bool IsElfProgram(std::ifstream& file) {
    Header header{};
    // The caller has already read the identity bytes, which are the start of this header, so
    // reading goes back to 0. A file too short for the header fails here.
    if (!file.seekg(0).read(reinterpret_cast<char*>(&header), sizeof header))
        return false;
    if (header.e_type == ET_EXEC)
        return true;
    // Position-independent programs and shared libraries are both ET_DYN, and only the segments
    // tell them apart. The loop steps by the size of Segment, so the table's entries must have
    // that size.
    if (header.e_type != ET_DYN || header.e_phentsize != sizeof(Segment))
        return false;
    for (unsigned index = 0; index < header.e_phnum; ++index) {
        Segment segment{};
        // With a table at 64 and 56-byte entries, entry 2 is read at 64 + 2 * 56 = 176. A table
        // that is cut short ends the search with false.
        if (!file.seekg(static_cast<std::streamoff>(header.e_phoff + index * sizeof segment))
                 .read(reinterpret_cast<char*>(&segment), sizeof segment))
            return false;
        if (segment.p_type == PT_INTERP)
            return true;
    }
    return false;
}

/// What the host can start from the launcher: a script that names its interpreter, or a program.
bool IsHostProgram(const HostPath& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, EI_NIDENT> identity{};
    if (!IsExecutable(path) || !file.read(identity.data(), identity.size()))
        return false;
    if (identity[0] == '#' && identity[1] == '!')
        return true;
    // The headers are read straight into structures without swapping bytes, so only files in the
    // host's own byte order can be understood.
    constexpr char ByteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    if (std::string_view(identity.data(), SELFMAG) != ELFMAG || identity[EI_DATA] != ByteOrder)
        return false;
    if (identity[EI_CLASS] == ELFCLASS64)
        return IsElfProgram<Elf64_Ehdr, Elf64_Phdr>(file);
    return identity[EI_CLASS] == ELFCLASS32 && IsElfProgram<Elf32_Ehdr, Elf32_Phdr>(file);
}

/// By its name, or by a first line such as "#!/bin/sh" or "#!/usr/bin/env bash".
bool IsShellScript(const HostPath& file) {
    if (file.extension() == ".sh")
        return true;
    char line[80] = {};
    // get() stops at the end of the line or after 79 characters, leaving room for the closing NUL.
    if (!IsExecutable(file) || !std::ifstream(file).get(line, sizeof line) ||
        !std::string_view(line).starts_with("#!"))
        return false;
    std::istringstream words(line);
    // In "#!/usr/bin/env bash" the first word does not end in "sh", but the second does. Looking
    // at each word covers both forms.
    for (std::string word; words >> word;) {
        if (word.ends_with("sh"))
            return true;
    }
    return false;
}

bool IsNamePart(std::string_view part, std::size_t longest) {
    return !part.empty() && part.size() <= longest &&
           std::all_of(part.begin(), part.end(), [](char character) {
               // Without the cast, accented letters would be negative where char is signed, and
               // would be refused as control characters.
               return static_cast<unsigned char>(character) > ' ' &&
                      std::string_view("\"*+,./:;<=>?[\\]|\x7F").find(character) == std::string_view::npos;
           });
}

} // namespace

bool FileExists(std::string_view path) {
    return HostFileExists(ToHostPath(path));
}

bool DirectoryExists(std::string_view path) {
    std::error_code ignored;
    return fs::is_directory(ToHostPath(path), ignored);
}

bool IsWritableFile(std::string_view path) {
    const HostPath host = ToHostPath(path);
    // Which of the write bits is set does not matter here, since access() decides whether they
    // apply to this user.
    constexpr fs::perms AnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // access() alone would let the superuser through a file marked read-only.
    return HostFileExists(host) && access(host.c_str(), R_OK | W_OK) == 0 &&
           (HostPermissions(host).value_or(fs::perms::none) & AnyWrite) != fs::perms::none;
}

bool IsValidFileName(std::string_view name) {
    // The split is at the first dot, and IsNamePart refuses dots, so "A.B.C" fails on its second
    // part. "." and ".." fail because the part before the dot is empty.
    const std::size_t dot = name.find('.');
    return IsNamePart(name.substr(0, dot), 8) &&
           (dot == std::string_view::npos || IsNamePart(name.substr(dot + 1), 3));
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    // Taken literally, this pattern would miss names without a dot; here it stands for all names.
    if (pattern == "*.*")
        return true;
    std::size_t at = 0;
    // Only the latest "*" has to be remembered, because whatever an earlier one could still take
    // in, the later one can take in as well.
    std::size_t star = std::string_view::npos;
    std::size_t starBegan = 0;
    for (std::size_t read = 0; read < name.size();) {
        if (at < pattern.size() && pattern[at] == '*') {
            star = ++at;
            starBegan = read;
        } else if (at < pattern.size() &&
                   (pattern[at] == '?' || UpperCase(pattern[at]) == UpperCase(name[read]))) {
            ++at;
            ++read;
        } else if (star != std::string_view::npos) {
            at = star;
            // The star takes one more character and the rest is tried again. For "AAB" and "*AB",
            // the star first takes nothing and "B" fails against the second "A"; it then takes the
            // first "A", and "AB" fits.
            read = ++starBegan;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars. A "?" left over
    // fails, as it needs a character.
    return pattern.find_first_not_of('*', at) == std::string_view::npos;
}

std::vector<std::string> FindFiles(std::string_view pattern) {
    return FindEntries(DirectoryOf(pattern), FileNameOf(pattern), fs::file_type::regular);
}

std::vector<std::string> FindPrograms(std::string_view pattern) {
    const std::string directory = DirectoryOf(pattern);
    const std::string kind = UpperCase(FileNameOf(pattern));
    const HostPath host = ToHostPath(directory);
    // Host programs can have names of any form, so all files are listed first and the wrong ones
    // removed. That keeps the alphabetical order.
    std::vector<std::string> names = FindEntries(directory, "*", fs::file_type::regular);
    std::erase_if(names, [&](const std::string& name) {
        const HostPath file = host / ToUtf8(name);
        // The name is tested first, so a file is opened only when its name alone does not qualify
        // it.
        return !(MatchesWildcard(name, kind) || (kind == "*.EXE" && IsHostProgram(file)) ||
                 (kind == "*.BAT" && IsShellScript(file)));
    });
    return names;
}

std::vector<std::string> FindDirectories(std::string_view directory) {
    return FindEntries(directory, "*", fs::file_type::directory);
}

std::optional<std::string> ReadFile(std::string_view path) {
    std::optional<std::string> bytes;
    // The assignment comes after the read, so a failure leaves no value. An empty file gives an
    // empty string instead.
    OnHost(path, [&](const HostPath& host) { bytes = HostFile(host, HostFile::Mode::Read).readAll(); });
    return bytes;
}

bool WriteFile(std::string_view path, std::string_view bytes, bool executable) {
    // No value tells ReplaceHostFile to carry over the old file's permissions.
    const auto permissions = executable ? std::optional(static_cast<fs::perms>(0755)) : std::nullopt;
    return OnHost(path, [&](const HostPath& host) { ReplaceHostFile(host, bytes, permissions); });
}

bool RenameFile(std::string_view from, std::string_view to) {
    return OnHost(to, [&](const HostPath& host) {
        // The bytes must be on the disk before the new name leads to them, or a power cut could
        // leave that name on an incomplete file. The directory is synced last, to keep the name
        // itself.
        SyncHostPath(ToHostPath(from));
        RenameHostFile(ToHostPath(from), host);
        SyncHostPath(host.parent_path());
    });
}

bool RemoveFile(std::string_view path) {
    return OnHost(path, RemoveHostFile);
}

bool MakeDirectory(std::string_view path) {
    // The umask narrows the mode. A missing parent fails, and so does the empty path of an unknown
    // drive.
    return mkdir(ToHostPath(path).c_str(), 0777) == 0;
}

bool RemoveDirectory(std::string_view path) {
    return rmdir(ToHostPath(path).c_str()) == 0;
}

std::uint64_t GetFreeBytes(std::string_view directory) {
    std::error_code error;
    // What an ordinary user may still fill, without the blocks reserved for the superuser. A
    // failure also answers 0.
    const fs::space_info space = fs::space(ToHostPath(directory), error);
    return error ? 0 : space.available;
}

} // namespace kv
