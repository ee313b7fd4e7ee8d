// Also the main function of every benchmark program. It prints "name|measured|target|result" lines, which
// scripts/bench lays out as a table.
#include "bench/support/target.h"

#include "platform/system/charset.h"

#include <algorithm>
#include <iostream>

namespace kv::bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

// A target travels to the reporter in these counters and in the label.
constexpr const char* TimeLimit = "time limit";
constexpr const char* RatioLimit = "ratio limit";
constexpr const char* FigureLimit = "figure limit";
constexpr const char* Figure = "figure";

// Repetitions, iterations and the kind of time stay out of the name, so repeated runs of a
// benchmark share it: "Seek" with the arguments "1000" gives "Seek/1000". A ratio's label has to
// be spelled the same way.
std::string NameOf(const Run& run) {
    return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
}

bool IsProcessorTime(const Run& run) {
    return run.run_name.time_type.empty() || run.run_name.time_type == "process_time";
}

// A figure takes the place of the time. Otherwise the result is in seconds per iteration, from the
// accumulated time.
double Measured(const Run& run) {
    if (run.counters.contains(Figure))
        return run.counters.at(Figure);
    return (IsProcessorTime(run) ? run.cpu_accumulated_time : run.real_accumulated_time) / run.iterations;
}

// The unit changes where three digits would round up to 1000: 0.9996 s would come out as "1e+03
// ms" and is shown as "1.00 s", while 0.05 s is "50 ms".
std::string TimeText(double seconds) {
    if (seconds >= 0.9995)
        return Format("%.2f s", seconds);
    return seconds >= 0.9995e-3 ? Format("%.3g ms", seconds * 1e3) : Format("%.3g us", seconds * 1e6);
}

class Reporter : public benchmark::BenchmarkReporter {
public:
    // False would keep the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The mean, median and other aggregates of repeated runs are no measurements to choose
            // from.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto known = find(NameOf(run));
            // The lowest measurement stays, so 12, 10 and 11 ms leave 10 ms. A failed run replaces
            // whatever is there and is not replaced by a good one, so one failure marks the
            // benchmark as failed.
            if (known == best_.end())
                best_.push_back(run);
            else if (run.error_occurred || (!known->error_occurred && Measured(run) < Measured(*known)))
                *known = run;
        }
    }

    // Prints after the last run, since a ratio may refer to a benchmark that runs later.
    void Finalize() override {
        std::sort(best_.begin(), best_.end(), [](const Run& left, const Run& right) {
            return std::pair(left.family_index, left.per_family_instance_index) <
                   std::pair(right.family_index, right.per_family_instance_index);
        });
        for (const Run& run : best_)
            std::cout << NameOf(run) << '|' << verdict(run) << '\n';
    }

    // A missed target does not count as a failure here; an error does, and leads to the exit code
    // 1.
    bool anyFailed() const {
        return std::any_of(best_.begin(), best_.end(), [](const Run& run) { return run.error_occurred; });
    }

private:
    std::vector<Run>::iterator find(const std::string& name) {
        return std::find_if(best_.begin(), best_.end(), [&](const Run& run) { return NameOf(run) == name; });
    }

    std::string verdict(const Run& run) {
        if (run.error_occurred)
            return "|" + run.error_message + "|FAILED";
        const double measured = Measured(run);
        const char* label = run.report_label.c_str();
        const auto result = [&](double value, const char* limit) {
            return value <= run.counters.at(limit) ? "|met" : "|MISSED";
        };
        if (run.counters.contains(FigureLimit))
            return Format("%.4g %s|%g %s", measured, label, run.counters.at(FigureLimit).value, label) +
                   result(measured, FigureLimit);

        const std::string time = TimeText(measured) + (IsProcessorTime(run) ? " cpu" : "");
        if (run.counters.contains(TimeLimit))
            return time + "|" + TimeText(run.counters.at(TimeLimit)) + result(measured, TimeLimit);
        // The label is the other benchmark's name here. 3 ms against its 2 ms with a limit of 2
        // gives "3 ms cpu, 1.50x|2x Seek/1000|met"; without a limit or a run of that name, the
        // last two columns stay empty.
        const auto other = find(label);
        if (!run.counters.contains(RatioLimit) || other == best_.end())
            return time + "||";
        const double ratio = measured / Measured(*other);
        return Format("%s, %.2fx|%gx %s", time.c_str(), ratio, run.counters.at(RatioLimit).value, label) +
               result(ratio, RatioLimit);
    }

    std::vector<Run> best_;
};

} // namespace

void TimeTarget(benchmark::State& state, std::chrono::duration<double> limit) {
    // Kept in seconds, as Measured gives them: 50 ms becomes 0.05.
    state.counters[TimeLimit] = limit.count();
}

void RatioTarget(benchmark::State& state, double limit, const std::string& other) {
    state.counters[RatioLimit] = limit;
    state.SetLabel(other);
}

void FigureTarget(benchmark::State& state, double figure, double limit, const std::string& unit) {
    state.counters[Figure] = figure;
    state.counters[FigureLimit] = limit;
    state.SetLabel(unit);
}

} // namespace kv::bench

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    kv::bench::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.anyFailed() ? 1 : 0;
}
