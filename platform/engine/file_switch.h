// Replaces several files of one table all or nothing.
//
// The new files are written as drafts beside the old ones ("TODON.DFT~TODON.DBT.NEW"). Making the file
// "TODON.DFT.RDY" is the one step that commits them; then they are renamed into place, the data file last.
// Whoever opens the table and finds that file finishes the renaming. Drafts without it count for nothing.
// The mark lists each file with the size that its draft had, so a draft that was cut short or lost since
// is not put in place: then all the drafts are dropped, and the old files stay.
//
// The caller holds the table's writer lock throughout.
#pragma once

#include "platform/system/host_file.h"

#include <vector>

namespace kv::engine {

class FileSwitch {
public:
    explicit FileSwitch(HostPath dataFile);
    FileSwitch(const FileSwitch&) = delete;
    FileSwitch& operator=(const FileSwitch&) = delete;
    /// Removes the drafts unless they were committed.
    ~FileSwitch();

    /// The empty file that is to take the target's place, with the target's permissions.
    HostFile draft(const HostPath& target);
    void commit();
    /// The files that the drafts replace.
    const std::vector<HostPath>& targets() const { return targets_; }

    /// Completes a switch that was committed and then interrupted, or drops it when its drafts are not
    /// what the mark says, which is an error.
    static void finish(const HostPath& dataFile);
    /// Does so for one who has just locked a data file. False when that is no longer the table's data file.
    static bool settle(const HostFile& locked);

private:
    HostPath dataFile_;
    std::vector<HostPath> drafts_;
    std::vector<HostPath> targets_;
};

} // namespace kv::engine
