#include "platform/engine/file_switch.h"

#include "platform/engine/data_file.h"
#include "platform/system/drives.h"

namespace kv::engine {
namespace {

constexpr std::string_view DraftEnding = ".NEW";

HostPath ReadyMark(const HostPath& dataFile) {
    return dataFile.string() + ".RDY";
}

HostPath DraftOf(const HostPath& dataFile, const HostPath& target) {
    return dataFile.string() + "~" + target.filename().string() + std::string(DraftEnding);
}

/// The files for which drafts lie in the table's directory.
std::vector<HostPath> DraftedFiles(const HostPath& dataFile) {
    const std::string prefix = dataFile.filename().string() + "~";
    std::vector<HostPath> targets;
    for (const std::string& name : HostDirectoryNames(dataFile.parent_path())) {
        if (name.starts_with(prefix) && name.ends_with(DraftEnding))
            targets.push_back(dataFile.parent_path() / HostPath(name.substr(prefix.size())).stem());
    }
    return targets;
}

} // namespace

FileSwitch::FileSwitch(HostPath dataFile) : dataFile_(std::move(dataFile)) {
    finish(dataFile_);
    for (const HostPath& target : DraftedFiles(dataFile_))
        RemoveHostFile(DraftOf(dataFile_, target));
}

FileSwitch::~FileSwitch() {
    std::error_code ignored;
    for (const HostPath& draft : drafts_)
        std::filesystem::remove(draft, ignored);
}

HostFile FileSwitch::draft(const HostPath& target) {
    HostFile file(drafts_.emplace_back(DraftOf(dataFile_, target)), HostFile::Mode::Create);
    if (const auto permissions = HostPermissions(HostFileExists(target) ? target : dataFile_))
        file.setPermissions(*permissions);
    return file;
}

void FileSwitch::commit() {
    // Temporary tables, whose names begin with "$", are worth nothing after a power cut.
    const bool durable = !dataFile_.filename().string().starts_with('$');
    if (durable) {
        for (const HostPath& draft : drafts_)
            SyncHostPath(draft);
    }
    const HostFile mark(ReadyMark(dataFile_), HostFile::Mode::Create);
    drafts_.clear();
    if (durable)
        SyncHostPath(dataFile_.parent_path());
    finish(dataFile_);
}

bool FileSwitch::settle(const HostFile& locked) {
    // The lock on a replaced file keeps nobody out, so a switch found then may well be under way.
    if (locked.wasReplaced())
        return false;
    finish(locked.path());
    return !locked.wasReplaced();
}

void FileSwitch::finish(const HostPath& dataFile) {
    if (!HostFileExists(ReadyMark(dataFile)))
        return;
    for (const HostPath& target : DraftedFiles(dataFile)) {
        if (target != dataFile)
            RenameHostFile(DraftOf(dataFile, target), target);
    }
    if (!HostFileExists(DraftOf(dataFile, dataFile))) {
        RemoveHostFile(ReadyMark(dataFile));
        return;
    }
    // The locks live on the data file, so the new one is locked before others can find it.
    HostFile data(DraftOf(dataFile, dataFile), HostFile::Mode::Update);
    data.waitForLock(HostFile::Lock::Exclusive, lock::Writer, 1);
    RenameHostFile(data.path(), dataFile);
    RemoveHostFile(ReadyMark(dataFile));
}

} // namespace kv::engine
