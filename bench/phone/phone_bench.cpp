// The phone list with 2,000 calls and its directory with 20,000 cards, from the click to the painted screen.
#include "bench/support/target.h"
#include "contacts/model/calls.h"
#include "platform/system/charset.h"
#include "resources/phone_list.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"
#include "tests/support/cards.h"
#include "tests/support/desk/desk.h"

namespace kv::bench {
namespace {

using namespace std::chrono_literals;

constexpr int CallCount = 2000;
constexpr int CardCount = 20000;

/// Scattered, so that the order of the names is not that of the records.
std::string NameOf(int number) {
    // 7919 has no factor in common with 20,000, so the numbers from 0 to 19,999 give 20,000
    // different names. Records 0, 1, 2 and 3 become 00000, 07919, 15838 and 03757.
    return Format("Person %05d", number * 7919 % CardCount);
}

void AddCalls() {
    const TableView calls(PhoneListTable);
    for (int number = 0; number < CallCount; ++number) {
        // The dates fall 1 to 365 days ahead and out of order: call 10 gives 370 % 365 = 5 and so
        // lands 6 days from today.
        std::ignore = contacts::SaveCall(calls, 0,
                                         {.person = NameOf(number),
                                          .reason = "Return call",
                                          .number = "555-0142",
                                          .note = std::string(200, 'n'),
                                          .date = AddDays(A4TODAY(), 1 + number * 37 % 365),
                                          .time = FormatTime12(TimeOfDay::fromMinutes(number * 35))});
    }
}

void OpenList(benchmark::State& state) {
    test::Desk desk;
    AddCalls();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Another tool is opened with the timing paused, so that each round times a change to the
        // list and not a list that is already open.
        desk.open(CMD_SETUP);
        state.ResumeTiming();
        desk.open(CMD_PHONE_LIST);
    }
    TimeTarget(state, 50ms);
}

void OpenDirectory(benchmark::State& state) {
    test::Desk desk;
    std::vector<std::string> names(CardCount);
    std::generate(names.begin(), names.end(), [number = 0]() mutable { return NameOf(number++); });
    // The cards are added before the phone list opens, so no round pays for them.
    test::AddNamedCards(DefaultBookName, names);
    desk.open(CMD_PHONE_LIST);
    for ([[maybe_unused]] auto iteration : state) {
        desk.click(MTELE::Lookup);
        state.PauseTiming();
        // Counting the rows and closing the directory are kept out of the time. The next round's
        // click needs the directory closed.
        if (ListCount(desk[CTELE::Names]) != CardCount)
            state.SkipWithError("the directory does not list the book");
        desk.press("Esc");
        state.ResumeTiming();
    }
    TimeTarget(state, 200ms);
}

BENCHMARK(OpenList)->UseRealTime()->Iterations(10);
BENCHMARK(OpenDirectory)->UseRealTime()->Iterations(10);

} // namespace
} // namespace kv::bench
