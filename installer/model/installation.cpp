/*
 * Copies an installation into its target directory step by step. Each call of runStep carries out
 * one row of Steps and then advances the progress that the display reads; the first also checks
 * the archive and copies the loose files from the disk. The helpers throw InstallFailure, which
 * runStep catches and returns. Every path to be written goes into written_, and the destructor
 * uses that list to take back an installation that did not complete.
 */
#include "installer/model/installation.h"

#include "installer/model/target.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"

#include <algorithm>

namespace kv::installer {
namespace {

struct Step {
    int percent = 0;
    std::vector<std::string_view> tables;
    /// Only for a full installation.
    std::vector<std::string_view> programFiles;
    // When false, the row counts towards a module that a later row ends.
    bool endsModule = true;
};

// The rows at 90 and 95 end no module, so the program and both its libraries count as one. A user
// module skips the program files, so its last two steps only move the progress on.
const std::vector<Step> Steps = {
    {10, {"%*.*"}},
    {20, {"a*.*", "o*.*", "r*.*"}},
    {30, {"to*.*"}},
    {40, {"p*.*"}},
    {50, {"f*.*"}},
    {60, {"l*.*"}},
    {70, {"w*.*"}},
    {80, {"c*.*"}},
    {85, {"kp*.*"}},
    {90, {"kl*.*"}, {"kv*.*"}, false},
    {95, {}, {"hot.dll"}, false},
    {100, {}, {"bwcc.dll"}},
};

/// The steps up to this percentage belong to the tables and the program, the rest to its libraries.
constexpr int ProgramArrived = 90;

constexpr std::string_view EngineFile = "M4DLLCLI.DLL";
constexpr std::array<std::string_view, 3> VitalMembers = {"KVWIN.EXE", "HOT.DLL", "BWCC.DLL"};

// The problem continues a sentence that the file name begins: "HOT.DLL" and "is missing from the
// installation disk" give "HOT.DLL is missing from the installation disk."
[[noreturn]] void Fail(std::string_view file, std::string_view problem) {
    throw InstallFailure{"Error", std::string(file).append(" ").append(problem).append(".")};
}

std::string_view DescribeZipError(ZipError error) {
    switch (error) {
    case ZipError::Encrypted: return "is encrypted";
    case ZipError::UnknownMethod: return "is packed by an unsupported method";
    case ZipError::TooLarge: return "is too large";
    default: return "is damaged";
    }
}

std::string Loading(const Module& module) {
    return std::string("Loading : ").append(module.label);
}

} // namespace

// Members are initialised in the order of their declaration, so source_ has to be declared before
// archive_, whose path is built from it.
Installation::Installation(std::string sourceDirectory, std::string targetDirectory, bool fullInstall)
    : source_(std::move(sourceDirectory)), target_(std::move(targetDirectory)), fullInstall_(fullInstall),
      archive_(JoinPath(source_, ArchiveFile)), progress_{.status = Loading(Modules.front())} {}

Installation::~Installation() {
    if (isComplete())
        return;
    for (const std::string& path : written_)
        RemoveFile(path);
    // Leaves the target in case it is the current directory, which Windows does not let a process
    // remove.
    SetCurrentDirectory(source_);
    RemoveDirectory(target_);
}

std::optional<InstallFailure> Installation::runStep() {
    // Past the last row at() throws std::out_of_range, so the caller has to stop at isComplete.
    const Step& step = Steps.at(step_);
    try {
        if (step_ == 0) {
            checkArchive();
            CopyDiskFile(ParameterFile);
            if (fullInstall_)
                CopyDiskFile(EngineFile);
        }
        for (const std::string_view pattern : step.tables)
            ExtractMatchingMembers(pattern);
        if (fullInstall_) {
            for (const std::string_view pattern : step.programFiles)
                ExtractMatchingMembers(pattern);
        }
    } catch (const InstallFailure& failure) {
        // The step and the percentage stay where the last finished step left them, and files
        // already written by this one remain listed for the destructor.
        return failure;
    }
    ++step_;
    progress_.percent = step.percent;
    if (step.endsModule)
        ShowModuleStep();
    return std::nullopt;
}

// Runs before the first write, so that an unusable archive is refused while there are no files to
// take back.
void Installation::checkArchive() const {
    const std::vector<ZipMember> members = archive_.members();
    if (members.empty())
        Fail(ArchiveFile, DescribeZipError(ZipError::Damaged));
    for (const ZipMember& member : members) {
        if (member.isLink || !IsValidFileName(member.name))
            Fail(member.name, "is not a plain file of the installation");
    }
    for (const std::string_view name : VitalMembers) {
        const auto hasName = [&](const ZipMember& member) { return EqualsNoCase(member.name, name); };
        // A user module does not unpack the program files, so it can do without these.
        if (fullInstall_ && std::none_of(members.begin(), members.end(), hasName))
            Fail(name, "is missing from the installation disk");
    }
}

void Installation::CopyDiskFile(std::string_view name) {
    const std::optional<std::string> bytes = ReadFile(JoinPath(source_, name));
    if (!bytes)
        Fail(name, "cannot be read from the installation disk");
    write(name, *bytes);
}

void Installation::ExtractMatchingMembers(std::string_view pattern) {
    for (const ZipMember& member : archive_.members()) {
        if (!MatchesWildcard(member.name, pattern))
            continue;
        // A file already in the target is kept, so one copied from the disk wins over a member of
        // the same name, and only the status changes. The percentage is still that of the previous
        // step: during the row for 90 it is 85, which names the first module, and during the row
        // for 95 it is 90, which names the last.
        if (FileExists(JoinPath(target_, member.name)))
            progress_.status = Loading(progress_.percent < ProgramArrived ? Modules.front() : Modules.back());
        else
            ExtractMember(member);
    }
}

void Installation::ExtractMember(const ZipMember& member) {
    const std::variant<std::string, ZipError> bytes = archive_.read(member);
    if (const ZipError* error = std::get_if<ZipError>(&bytes))
        Fail(member.name, DescribeZipError(*error));
    write(member.name, std::get<std::string>(bytes));
}

void Installation::write(std::string_view name, std::string_view bytes) {
    // Noted first, because a write can fail after the file has got its name.
    written_.push_back(JoinPath(target_, name));
    if (!WriteFile(written_.back(), bytes, MatchesWildcard(name, "*.EXE")))
        throw InstallFailure{"Caution",
                             "Insufficient Disk Space\n\n" + std::string(name) + " cannot be written."};
}

void Installation::ShowModuleStep() {
    // The number of modules that have arrived is also the index of the next one. With 10 modules,
    // counts 1 to 8 name the next module, 9 announces the program in a full installation, and
    // otherwise the status stays as it was.
    const std::size_t next = ++progress_.modules;
    // The last module has no tables; the program arrives in its place.
    if (next < Modules.size() - 1)
        progress_.status = Loading(Modules[next]);
    else if (next == Modules.size() - 1 && fullInstall_)
        progress_.status = "Loading Program : ";
}

} // namespace kv::installer
