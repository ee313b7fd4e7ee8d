/*
 * Times the printing of an address directory from 2,000 and from 8,000 cards. Each round calls the
 * report within the running desk and confirms the printer setup with Return, which should leave
 * one file in the printer tray. The smaller run is held to a time and the larger one to a multiple
 * of the smaller.
 */
#include "bench/support/target.h"
#include "contacts/reports/address_reports.h"
#include "platform/system/charset.h"
#include "shell/tools/tools.h"
#include "tests/support/cards.h"
#include "tests/support/desk/desk.h"
#include "tests/support/desk/printouts.h"

namespace kv::bench {
namespace {

using namespace std::chrono_literals;

std::vector<CardRecord> MakeCards(int count) {
    std::vector<CardRecord> cards;
    for (int number = 0; number < count; ++number) {
        // The first letters go round the alphabet, so all the letters get cards: number 27 becomes
        // "Bname 27".
        cards.push_back({Format("%cname %d", 'A' + number % 26, number), "Example Trading Company",
                         "12 High Street", "Second Floor", "Boston", "USA", "555-0100", "555-0101",
                         "555-0102"});
    }
    return cards;
}

/// From the report's call, through the printer setup, to the finished file.
void AddressDirectory(benchmark::State& state) {
    test::Desk desk;
    const test::PrinterTray tray;
    test::AddCards("CARD", MakeCards(static_cast<int>(state.range())));
    desk.start();
    for ([[maybe_unused]] const auto round : state) {
        desk.call([] {
            contacts::PrintAddressBook(MainWindow, {"CARD"}, contacts::AddressReport::AddressDirectory);
        });
        desk.press("Return");
    }
    // The tray outlives all the rounds, so its files must equal them in number.
    if (std::ssize(tray.files()) != state.iterations())
        state.SkipWithError("not every round left a file");
    // Four times the cards may take five times as long. Growth in step with the cards would give
    // 4, and growth with their square 16.
    if (state.range() == 2000)
        TimeTarget(state, 3s);
    else
        RatioTarget(state, 5, "AddressDirectory/2000");
}
BENCHMARK(AddressDirectory)
    ->Arg(2000)
    ->Arg(8000)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::bench
