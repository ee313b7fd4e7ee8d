// Filling a new directory from the installation disk, a step at a time so that a window can show it.
#pragma once

#include "platform/unzip/archive.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kv::installer {

struct Module {
    std::string_view label;
    std::string_view picture;
};

/// In the order in which their files arrive.
constexpr std::array<Module, 10> Modules = {{
    {"Address Book", "address-book"},
    {"Time Planner", "time-planner"},
    {"To-Do List", "to-do-lists"},
    {"Phone Book", "phone-list"},
    {"Follow-Up", "follow-up"},
    {"Letter Writer", "letter-writer"},
    {"World Time", "world-time"},
    {"Unit Converter", "unit-converter"},
    {"Set-Up", "setup"},
    {"Reorganization", "reorganize"},
}};

struct Progress {
    int percent = 0;
    /// How many of the Modules have arrived.
    std::size_t modules = 0;
    std::string status;
};

struct InstallFailure {
    std::string caption;
    /// Names the file.
    std::string text;
};

/// Owns the target directory, which must be new: unless the installation has become complete, the
/// directory and the files written into it go with this object.
class Installation {
public:
    /// A full installation has the program too, any other only the tables.
    Installation(std::string sourceDirectory, std::string targetDirectory, bool fullInstall);
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

    const Progress& progress() const { return progress_; }
    bool isComplete() const { return progress_.percent == 100; }
    /// For as long as the installation is neither complete nor has failed.
    [[nodiscard]] std::optional<InstallFailure> runStep();

private:
    // These throw an InstallFailure.
    void checkArchive() const;
    void CopyDiskFile(std::string_view name);
    void ExtractMatchingMembers(std::string_view pattern);
    void ExtractMember(const ZipMember& member);
    void write(std::string_view name, std::string_view bytes);

    void ShowModuleStep();

    std::string source_;
    std::string target_;
    bool fullInstall_;
    ZipArchive archive_;
    std::size_t step_ = 0;
    Progress progress_;
    std::vector<std::string> written_;
};

} // namespace kv::installer
