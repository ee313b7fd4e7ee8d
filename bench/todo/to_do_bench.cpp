// The to-do tool with two full lists, and the notepad with 2,000 items, from the key to the painted screen.
#include "bench/support/target.h"
#include "planner/model/follow_ups.h"
#include "planner/model/task_lists.h"
#include "platform/system/charset.h"
#include "shell/support/dates.h"
#include "tests/support/desk/desk.h"

namespace kv::bench {
namespace {

using namespace planner;
using namespace std::chrono_literals;

constexpr int FollowUpCount = 2000;

void FillTables() {
    const std::string note(200, 'n');
    for (const ToDoList list : {ToDoList::Now, ToDoList::Later}) {
        const TableView open(ToDoTable(list));
        for (int number = 1; number <= HighestTaskNumber; ++number) {
            // The due dates lie between 8 and 372 days ahead and do not follow the task numbers:
            // task 1 falls due in 45 days, task 10 in 13. Priorities take turns among three
            // neighbouring values.
            std::ignore = AppendTask(list, {.priority = static_cast<char>(HighPriority + number % 3),
                                            .note = note,
                                            .status = "OPEN",
                                            .dueDate = AddDays(A4TODAY(), 8 + number * 37 % 365),
                                            .description = Format("Task number %d", number)});
        }
    }
    const TableView open(FollowUpTable);
    for (int number = 0; number < FollowUpCount; ++number) {
        const char category = static_cast<char>('0' + number % FollowUpTabCount);
        // 7919 and 10000 share no factor, so the 2,000 titles differ, and they do not come in
        // order: "Item 0", "Item 7919", "Item 5838".
        std::ignore =
            SaveFollowUpItem({category, Format("Item %d", number * 7919 % 10000), note, A4TODAY()}, 0);
    }
}

void Open(benchmark::State& state, MainCommand tool) {
    test::Desk desk;
    FillTables();
    for ([[maybe_unused]] auto iteration : state) {
        // The tool is opened from the setup screen in each iteration; the way back there is not
        // timed.
        state.PauseTiming();
        desk.open(CMD_SETUP);
        state.ResumeTiming();
        desk.open(tool);
    }
    TimeTarget(state, 50ms);
}

/// The keys that are timed, and those that prepare for them and undo them.
struct Steps {
    std::string_view before;
    std::string_view timed;
    std::string_view after;
};

// Filling the tables and opening the tool happen once, so what one iteration leaves behind is what
// the next begins with. The keys in "after" are there to restore what the timed ones changed.
void Press(benchmark::State& state, MainCommand tool, Steps keys, Milliseconds limit) {
    test::Desk desk;
    FillTables();
    desk.open(tool);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        desk.press(keys.before);
        state.ResumeTiming();
        desk.press(keys.timed);
        state.PauseTiming();
        desk.press(keys.after);
        state.ResumeTiming();
    }
    TimeTarget(state, limit);
}

// The limits are for elapsed time, waiting included. A fixed count also keeps the library from
// calling the function again with more iterations, which would fill the tables anew.
void Measure(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Iterations(10);
}

BENCHMARK_CAPTURE(Open, ToDoLists, CMD_TO_DO_LISTS)->Apply(Measure);
BENCHMARK_CAPTURE(Open, FollowUp, CMD_FOLLOW_UP)->Apply(Measure);
BENCHMARK_CAPTURE(Press, OtherList, CMD_TO_DO_LISTS, {"", "F3", ""}, 50ms)->Apply(Measure);
BENCHMARK_CAPTURE(Press, NextTab, CMD_FOLLOW_UP, {"", "Ctrl+PgDown", "Ctrl+PgUp"}, 50ms)->Apply(Measure);
BENCHMARK_CAPTURE(Press, NextPage, CMD_FOLLOW_UP, {"", "PgDown", ""}, 50ms)->Apply(Measure);
// Pasting the task back untimed gives the next cut the same list to work on. The benchmark below
// times the other half of the pair.
BENCHMARK_CAPTURE(Press, CutFirstTask, CMD_TO_DO_LISTS, {"", "Alt+C", "Alt+A"}, 200ms)->Apply(Measure);
BENCHMARK_CAPTURE(Press, PasteAtTop, CMD_TO_DO_LISTS, {"Alt+C", "Alt+A", ""}, 200ms)->Apply(Measure);
BENCHMARK_CAPTURE(Press, Sort, CMD_TO_DO_LISTS, {"Alt+R", "Return", ""}, 200ms)->Apply(Measure);

} // namespace
} // namespace kv::bench
