// How a benchmark states what it has to reach. Each call sets an upper limit; a benchmark makes at most one.
//
// The time of a benchmark is that of one iteration, in the best of its repetitions. It is processor time
// unless the benchmark asks for UseRealTime() or UseManualTime().
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace kv::bench {

void TimeTarget(benchmark::State& state, std::chrono::duration<double> limit);
/// The other is a benchmark of the same program, by its name and arguments: "Seek/1000".
void RatioTarget(benchmark::State& state, double limit, const std::string& other);
/// For what the benchmark measured by itself, such as "MB" or "% of a core". It is shown in place of the
/// time.
void FigureTarget(benchmark::State& state, double figure, double limit, const std::string& unit);

} // namespace kv::bench
