#include "bench/support/target.h"
#include "tests/support/desk/desk.h"

namespace kv::bench {
namespace {

using namespace std::chrono_literals;

/// The processor time that one second of open world time takes: every tick, and all six clocks redrawn.
/// The limit is 3% of a core.
void WorldTimeSecond(benchmark::State& state) {
    constexpr Milliseconds Tick = 10ms;
    test::Desk desk;
    desk.open(CMD_WORLD_TIME);
    for ([[maybe_unused]] auto iteration : state) {
        for (Milliseconds passed = 0ms; passed < 1s; passed += Tick)
            desk.advance(Tick);
    }
    TimeTarget(state, 30ms);
}
BENCHMARK(WorldTimeSecond);

} // namespace
} // namespace kv::bench
