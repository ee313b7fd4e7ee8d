#include "bench/support/target.h"
#include "installer/app/main_window.h"
#include "platform/system/drives.h"
#include "tests/support/desk/driver.h"

namespace kv::bench {
namespace {

using namespace std::chrono_literals;

/// From the installer's start to its end, with every step painted and the group made.
void FullInstallation(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        test::Machine machine;
        test::Driver driver(machine);
        SetCurrentDirectory(FromHostPath(HostPath(KV_PROGRAM_DIR).parent_path() / "disk"));
        driver.run(installer::WinMain);
        driver.press("Return");
        if (driver.caption() != "Thank You!")
            state.SkipWithError("the installation failed");
        driver.press("Return");
    }
    TimeTarget(state, 2s);
}
BENCHMARK(FullInstallation)->UseRealTime();

} // namespace
} // namespace kv::bench
