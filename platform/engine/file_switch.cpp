#include "platform/engine/file_switch.h"

#include "platform/engine/data_file.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"

#include <sstream>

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

std::int64_t SizeOf(const HostPath& path) {
    return HostFileExists(path) ? HostFile(path, HostFile::Mode::Read).size() : -1;
}

struct MarkCheck {
    bool matches = true;
    bool renamingBegun = false;
};

/// Whether every draft, or the file that it has become already, has the size that the mark gives it. A
/// mark without sizes, as the program's earlier versions made, is taken at its word.
MarkCheck CheckMark(const HostPath& dataFile, const std::vector<HostPath>& drafted) {
    std::istringstream lines(HostFile(ReadyMark(dataFile), HostFile::Mode::Read).readAll());
    MarkCheck check;
    std::size_t listed = 0;
    std::size_t listedDrafts = 0;
    std::string name;
    for (std::int64_t size = 0; lines >> name >> size; ++listed) {
        const HostPath target = dataFile.parent_path() / name;
        const bool drafts = std::find(drafted.begin(), drafted.end(), target) != drafted.end();
        // A draft that is gone has been renamed, unless the file in its place differs from it. A temporary
        // table's file may have been removed since.
        const std::int64_t found = SizeOf(drafts ? DraftOf(dataFile, target) : target);
        const bool renamed = !drafts && (found == size || found < 0);
        listedDrafts += drafts ? 1 : 0;
        check.renamingBegun |= renamed;
        check.matches &= renamed || found == size;
    }
    // Every draft is listed, unless the mark is one without sizes.
    check.matches &= lines.eof() && (listed == 0 || listedDrafts == drafted.size());
    return check;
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
    targets_.push_back(target);
    HostFile file(drafts_.emplace_back(DraftOf(dataFile_, target)), HostFile::Mode::Create);
    file.keepPrivate(); // Until the drafts are committed, nobody else looks at them.
    if (const auto permissions = HostPermissions(HostFileExists(target) ? target : dataFile_))
        file.setPermissions(*permissions);
    return file;
}

void FileSwitch::commit() {
    // Temporary tables, whose names begin with "$", are worth nothing after a power cut.
    const bool durable = !dataFile_.filename().string().starts_with('$');
    std::string sizes;
    for (std::size_t each = 0; each < drafts_.size(); ++each) {
        if (durable)
            SyncHostPath(drafts_[each]);
        sizes += Format("%s %lld\r\n", targets_[each].filename().c_str(),
                        static_cast<long long>(SizeOf(drafts_[each])));
    }
    try {
        HostFile mark(ReadyMark(dataFile_), HostFile::Mode::Create);
        mark.write(0, sizes);
        if (durable)
            SyncHostPath(mark.path());
    } catch (const FileError&) {
        // An empty mark would commit the drafts all the same.
        std::error_code ignored;
        std::filesystem::remove(ReadyMark(dataFile_), ignored);
        throw;
    }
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
    const std::vector<HostPath> drafted = DraftedFiles(dataFile);
    if (const MarkCheck check = CheckMark(dataFile, drafted); !check.matches) {
        // Once some drafts are in place, the old set is gone, and a mixed one is worse than either.
        if (!check.renamingBegun) {
            for (const HostPath& target : drafted)
                RemoveHostFile(DraftOf(dataFile, target));
            RemoveHostFile(ReadyMark(dataFile));
        }
        throw FileError(dataFile,
                        "was not rewritten: its new files were incomplete, so the old ones are kept");
    }
    for (const HostPath& target : drafted) {
        if (target != dataFile)
            RenameHostFile(DraftOf(dataFile, target), target);
    }
    if (!HostFileExists(DraftOf(dataFile, dataFile))) {
        RemoveHostFile(ReadyMark(dataFile));
        return;
    }
    // The locks live on the data file, so the new one is locked before others can find it.
    HostFile data(DraftOf(dataFile, dataFile), HostFile::Mode::Update);
    data.waitForLock(HostFile::Lock::Exclusive, common_lock::Header, 1);
    RenameHostFile(data.path(), dataFile);
    RemoveHostFile(ReadyMark(dataFile));
}

} // namespace kv::engine
