// The engine's edge, where failures stop being exceptions.
#pragma once

#include "platform/engine/hooks.h"
#include "platform/engine/table.h"

#include <utility>

namespace kv::engine {

enum class Purpose {
    Read,   ///< Painters read row after row, so a problem that repeats is reported once.
    Move,   ///< As Read, and a failure leaves no record current.
    Change, ///< Every failure is reported.
};

/// Runs an action on an open table. The report comes after the unwinding, when no writer lock is held.
template <typename Result, typename Action>
Result Guarded(Table* table, Purpose purpose, Result failure, const Action& action) {
    if (table == nullptr || !table->isOpen())
        return failure;
    const std::shared_ptr<Table> keepAlive = table->shared_from_this();
    std::string problem;
    try {
        Result result = action(*table);
        table->forgetCuredDamage();
        return result;
    } catch (const FileDamage& damage) {
        table->noteDamage(damage);
        problem = damage.what();
    } catch (const FileError& error) {
        problem = error.what();
    } catch (const GaveUp&) {
        return failure;
    }
    if (std::exchange(table->lastProblem, problem) != problem || purpose == Purpose::Change)
        Report(table->settings(), problem);
    if (purpose == Purpose::Move)
        table->leave();
    return failure;
}

/// For an action that answers whether it worked.
template <typename Action>
EngineResult Change(Table* table, const Action& action) {
    return Guarded(table, Purpose::Change, false, action) ? R4SUCCESS : R4ERROR;
}

} // namespace kv::engine
