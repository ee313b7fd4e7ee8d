// The built program on a real display: how soon it is usable, and what it costs while nobody uses it.
#include "bench/support/target.h"
#include "platform/system/drives.h"
#include "shell/data/parameters.h"
#include "tests/support/display/display.h"
#include "tests/support/installation.h"

#include <csignal>
#include <thread>

namespace kv::bench {
namespace {

using namespace std::chrono;

constexpr std::string_view UsableTitle = "Korvane for Windows ";

/// An installation that has had its first start of the day, with the reorganization that goes with it.
struct Desktop : test::Installation {
    Desktop() {
        CodeBaseSettings.waitForLock = nullptr;
        test::ChildProcess first({program}, program.parent_path());
        // The stored date is the sign that the first start has done its work. Ending the process
        // before it appears could leave that work to the starts that are measured.
        std::ignore = test::Eventually([] { return !ReadParameterText(KVPARAM::ScheduleDate).empty(); });
        first.end(SIGTERM);
    }

    // Members are initialized before the constructor's body runs, so the display is up and the
    // program installed when the first process starts.
    test::Display display{"1920x1080"};
    HostPath program = test::InstallProgram(ToHostPath(Directory));
};

void MeasureStart(benchmark::State& state, const Desktop& desktop, const HostPath& program,
                  std::string_view title) {
    for (auto _ : state) {
        // Waits until the last round's window is gone. Its title is the same, so it could
        // otherwise be taken for the new window and end the timing too soon.
        std::ignore = test::Eventually([&] { return desktop.display.activeTitle().empty(); });
        const auto began = steady_clock::now();
        test::ChildProcess process({program}, program.parent_path());
        if (!desktop.display.shows(title))
            state.SkipWithError("the window did not appear");
        // The time is taken before the process is ended, so closing down is not part of it.
        state.SetIterationTime(duration<double>(steady_clock::now() - began).count());
        process.end(SIGTERM);
    }
}

void BareQtWindow(benchmark::State& state) {
    // The temporary Desktop lives until the call returns, so the bare window is measured on the
    // same kind of display as the program.
    MeasureStart(state, Desktop(), KV_BARE_WINDOW, "Ready");
}

void StartToUsableWindow(benchmark::State& state) {
    const Desktop desktop;
    MeasureStart(state, desktop, desktop.program, UsableTitle);
    // The program may take twice as long as the bare window.
    RatioTarget(state, 2, "BareQtWindow");
}

void MeasureIdle(benchmark::State& state, const std::function<void(const test::ChildProcess&)>& measure) {
    const Desktop desktop;
    for (auto _ : state) {
        const test::ChildProcess korvane({desktop.program}, desktop.program.parent_path());
        if (!desktop.display.shows(UsableTitle))
            state.SkipWithError("the window did not appear");
        // Gives the work that follows the first painting a second to settle before anything is
        // measured.
        std::this_thread::sleep_for(1s);
        measure(korvane);
    }
}

void ResidentMemory(benchmark::State& state) {
    MeasureIdle(state, [&](const test::ChildProcess& korvane) {
        FigureTarget(state, korvane.residentMegabytes(), 70, "MB");
    });
}

void IdleLoad(benchmark::State& state) {
    MeasureIdle(state, [&](const test::ChildProcess& korvane) {
        const auto before = korvane.processorTime();
        std::this_thread::sleep_for(5s);
        // Processor time as a share of the five seconds: 50 ms used gives 100 * 50 ms / 5 s = 1,
        // which is the limit.
        FigureTarget(state, 100 * (korvane.processorTime() - before) / 5s, 1, "% of a core");
    });
}

// The yardstick runs before the benchmark whose target names it.
BENCHMARK(BareQtWindow)->UseManualTime()->Iterations(10);
BENCHMARK(StartToUsableWindow)->UseManualTime()->Iterations(10);
BENCHMARK(ResidentMemory)->Iterations(1);
BENCHMARK(IdleLoad)->Iterations(1);

} // namespace
} // namespace kv::bench
