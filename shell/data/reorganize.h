// The care of all tables: removing deleted records for good, compacting memos and rebuilding indexes.
#pragma once

#include <functional>
#include <string>

namespace kv {

enum class Reorganization {
    Light, ///< Only packs the small tables without an index, and makes empty tables anew.
    Full,
};

struct ReorganizationObserver {
    /// Before each table but the stray files of the address books' pattern, and once more at the end: what is
    /// being worked on, and the share done (0 to 1).
    std::function<void(const std::string& subject, double done)> showProgress;
    std::function<void(const std::string& message)> showError;
};

/// A table that fails stays as it was, and the pass goes on with the next. No table may be open.
void ReorganizeAllTables(Reorganization strength, const ReorganizationObserver& observer);

} // namespace kv
