/*
 * Wraps each call into the program so that code run by it meets tables with no work in progress.
 * The guard object sets the work of every living table aside before the hook runs and gives it
 * back afterwards, also when the hook throws.
 */
#include "platform/engine/hooks.h"

#include "platform/engine/table.h"
#include "platform/system/clock.h"

#include <utility>

namespace kv::engine {
namespace {

constexpr Milliseconds RetryPause(20);

class Interruption {
public:
    explicit Interruption(const EngineSettings& settings) {
        for (const std::weak_ptr<Table>& known : settings.tables) {
            // The shared pointer kept with the work holds the table alive until its work is
            // resumed, even if the hook lets go of it.
            if (const std::shared_ptr<Table> table = known.lock())
                tables_.emplace_back(table, table->setAside());
        }
    }
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    ~Interruption() {
        for (auto& [table, work] : tables_)
            table->resume(std::move(work));
    }

private:
    std::vector<std::pair<std::shared_ptr<Table>, Table::Work>> tables_;
};

} // namespace

void Report(const EngineSettings& settings, const std::string& problem) {
    const Interruption interruption(settings);
    if (settings.reportError)
        settings.reportError(problem);
}

bool WaitForLock(EngineSettings& settings, const std::string& table) {
    const Interruption interruption(settings);
    // Without a hook the wait is never given up: the caller is told to go on after 20 ms.
    if (!settings.waitForLock) {
        Sleep(RetryPause);
        return true;
    }
    // A wait may begin inside another one.
    const std::string outer = std::exchange(settings.lockedTable, table);
    const bool goesOn = settings.waitForLock();
    settings.lockedTable = outer;
    return goesOn;
}

} // namespace kv::engine
