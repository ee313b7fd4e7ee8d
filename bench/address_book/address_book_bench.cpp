// What the user waits for in a book of 20,000 cards, from the key to the painted window.
#include "bench/support/target.h"
#include "platform/system/charset.h"
#include "tests/support/cards.h"
#include "tests/support/desk/desk.h"

namespace kv::bench {
namespace {

using namespace std::chrono_literals;

constexpr int CardCount = 20'000;
constexpr int FoundCount = 1'000;
constexpr int LetterCount = 26;

class LargeBook : public test::Desk {
public:
    LargeBook() {
        std::vector<CardRecord> cards;
        for (int number = 0; number < CardCount; ++number)
            cards.push_back({.Name = Format("%cname %d", 'A' + number % LetterCount, number),
                             .Co_Name = "Company",
                             .N_Pad = number % 3 == 0 ? "A note of a few words" : "",
                             .Desig = number % (CardCount / FoundCount) == 0 ? "Wanted" : "Clerk"});
        test::AddCards("CARD", cards);
        open(CMD_ADDRESS_BOOK);
    }
};

/// Times `step`; `prepare` leads up to it each time.
template <typename Prepare, typename Step>
void Measure(benchmark::State& state, std::chrono::milliseconds limit, Prepare prepare, Step step) {
    LargeBook book;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        prepare(book);
        state.ResumeTiming();
        step(book);
    }
    TimeTarget(state, limit);
}

auto Pressing(const char* keys) {
    return [keys](LargeBook& book) { book.press(keys); };
}

void OpenAddressBook(benchmark::State& state) {
    Measure(
        state, 50ms, [](LargeBook& book) { book.open(CMD_SETUP); },
        [](LargeBook& book) { book.open(CMD_ADDRESS_BOOK); });
}
BENCHMARK(OpenAddressBook)->UseRealTime()->Iterations(20);

void LetterTab(benchmark::State& state) {
    Measure(state, 50ms, Pressing("Down"), Pressing("Ctrl+PgDown"));
}
BENCHMARK(LetterTab)->UseRealTime()->Iterations(LetterCount - 1);

/// Through all the pages of a letter.
void PageTurn(benchmark::State& state) {
    Measure(state, 50ms, Pressing("Down"), Pressing("PgDown"));
}
BENCHMARK(PageTurn)->UseRealTime()->Iterations(48);

/// The card is the last of its letter, which is the longest way to locate it.
void SaveNewCard(benchmark::State& state) {
    int number = 0;
    const auto typeCard = [&](LargeBook& book) {
        book.press("Alt+I");
        book.type(Format("Mzz %d", ++number));
    };
    Measure(state, 50ms, typeCard, Pressing("Return"));
}
BENCHMARK(SaveNewCard)->UseRealTime()->Iterations(20);

void SearchFinding1000Cards(benchmark::State& state) {
    const auto typeSearch = [](LargeBook& book) {
        book.press("Alt+C E");
        book.type("wanted");
    };
    Measure(state, 500ms, typeSearch, Pressing("Return"));
}
BENCHMARK(SearchFinding1000Cards)->UseRealTime()->Iterations(5);

} // namespace
} // namespace kv::bench
