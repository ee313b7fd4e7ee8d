// The time planner over a full diary, from the key or the click to the painted window.
#include "bench/support/target.h"
#include "planner/model/slots.h"
#include "resources/time_planner.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "tests/support/desk/desk.h"

namespace kv::bench {
namespace {

using namespace std::chrono_literals;
using namespace planner;

constexpr int SingleCount = 10'000;
constexpr int SeriesCount = 200;
// Ten a day spread the 10,000 appointments over 1,000 days, from 30 days ago to 969 days ahead.
constexpr int SinglesPerDay = 10;

/// Starts on the calendar. The single appointments take every other slot from a month ago onwards.
struct FullDiary : test::Desk {
    explicit FullDiary(benchmark::State& state) {
        // The tables are filled before the planner opens, so its first calendar already has the
        // whole diary to show.
        if (!fill())
            state.SkipWithError("the diary could not be filled");
        open(CMD_TIME_PLANNER);
    }

    static bool fill() {
        const PlannerTables tables;
        const std::vector<TimeOfDay> times = SlotTimes(ReadWorkingDay().value());
        bool written = true;
        for (int n = 0; n < SingleCount; ++n) {
            // The division comes first: appointments 0 to 9 fall 30 days ago, and 300 to 309 fall
            // today.
            const AppointmentBuffer single{.date = AddDays(A4TODAY(), n / SinglesPerDay - 30),
                                           .time = FormatTime12(times[n % SinglesPerDay * 2]),
                                           .description = "Meeting with client " + std::to_string(n % 100),
                                           .note = n % 4 == 0 ? "Bring the papers" : ""};
            // A failed write does not stop the loop, but it keeps the result false to the end.
            written &= WriteAppointmentRecord(single, tables.singles, WriteMode::Append);
        }
        for (int n = 0; n < SeriesCount; ++n) {
            // One series starts on each of the last 200 days, today included, and the times go
            // round all the slots of the day.
            const AppointmentBuffer series{AddDays(A4TODAY(), -n), FormatTime12(times[n % times.size()]),
                                           "Review", static_cast<char>(Yearly + n % 6)};
            written &= WriteRepeatAppointmentRecord(series, tables.series, WriteMode::Append);
        }
        return written;
    }
};

void OpenCalendar(benchmark::State& state) {
    FullDiary desk(state);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Leaves the planner with the timing paused, so that each round opens it anew.
        desk.open(CMD_SETUP);
        state.ResumeTiming();
        desk.open(CMD_TIME_PLANNER);
    }
    TimeTarget(state, 50ms);
}
BENCHMARK(OpenCalendar)->Iterations(20)->UseRealTime();

void MonthStep(benchmark::State& state) {
    FullDiary desk(state);
    // Each round goes on from where the last one stopped, so the iterations decide how far from
    // today the calendar is taken.
    for ([[maybe_unused]] auto iteration : state)
        desk.press("PgDown");
    TimeTarget(state, 50ms);
}
BENCHMARK(MonthStep)->Iterations(20)->UseRealTime();

void DayStep(benchmark::State& state) {
    FullDiary desk(state);
    // Goes from the calendar into the day once, before the timing starts.
    desk.press("Return");
    for ([[maybe_unused]] auto iteration : state)
        desk.press("F3");
    TimeTarget(state, 50ms);
}
BENCHMARK(DayStep)->Iterations(50)->UseRealTime();

void Search(benchmark::State& state, const char* text) {
    FullDiary desk(state);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // The search is opened and its text typed with the timing paused, which leaves only the
        // search itself and its painting in the figure.
        desk.press("Esc Alt+E");
        desk.type(text);
        state.ResumeTiming();
        desk.press("Return");
    }
    // Only the last round's hits are still there to look at. The check keeps a search that finds
    // nothing from passing as a fast one.
    if (desk.rows(APPSRCH::Hits).empty())
        state.SkipWithError("nothing was found");
    TimeTarget(state, 200ms);
}
// The singles are numbered by n % 100, so this text is in 100 of the 10,000, while "meeting" is in
// all of them and in none of the series.
BENCHMARK_CAPTURE(Search, OneInAHundred, "client 42")->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(Search, Everything, "meeting")->Iterations(5)->UseRealTime();

/// With the tasks, follow-ups and calls that the other tools are measured on, spread over a year.
struct FullDesk : FullDiary {
    // The base class has already opened the calendar when these records are written. The glances
    // that are measured open later, by key.
    explicit FullDesk(benchmark::State& state) : FullDiary(state) {
        const TableView tasks(ToDoTable(ToDoList::Now));
        const TableView followUps(FollowUpTable);
        const TableView calls(PhoneListTable);
        bool written = true;
        for (int n = 1; n <= 2000; ++n) {
            // The days run from 180 before today to 184 after it: entry 365 gives -180 and entry
            // 364 gives 184.
            const std::string date = AddDays(A4TODAY(), n % 365 - 180);
            const std::string text = "Entry " + std::to_string(n);
            // Past the highest task number nothing is written and the entry counts as a success,
            // so there may be fewer tasks than the 2,000 follow-ups and calls.
            written &= n > HighestTaskNumber ||
                       WriteToDoRecord({n, '2', "A note", "OPEN", date, text}, tasks, WriteMode::Append);
            written &= WriteFollowUpRecord({'1', text, "A note", date}, followUps, WriteMode::Append);
            written &= WritePhoneRecord({.person = text, .date = date}, calls, WriteMode::Append);
        }
        if (!written)
            state.SkipWithError("the tables could not be filled");
    }
};

void OpenGlance(benchmark::State& state, const char* key, Milliseconds limit) {
    FullDesk desk(state);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Back to the calendar, where the key that opens the glance is pressed.
        desk.open(CMD_TIME_PLANNER);
        state.ResumeTiming();
        desk.press(key);
    }
    TimeTarget(state, limit);
}
BENCHMARK_CAPTURE(OpenGlance, Day, "Alt+V", 50ms)->Iterations(20)->UseRealTime();
BENCHMARK_CAPTURE(OpenGlance, Week, "Alt+W", 100ms)->Iterations(20)->UseRealTime();

void StepGlance(benchmark::State& state, const char* key, Milliseconds limit) {
    FullDesk desk(state);
    // The glance is opened once, untimed, and the rounds only step through it.
    desk.press(key);
    for ([[maybe_unused]] auto iteration : state)
        desk.press("F3");
    TimeTarget(state, limit);
}
BENCHMARK_CAPTURE(StepGlance, Day, "Alt+V", 50ms)->Iterations(20)->UseRealTime();
BENCHMARK_CAPTURE(StepGlance, Week, "Alt+W", 100ms)->Iterations(20)->UseRealTime();

} // namespace
} // namespace kv::bench
