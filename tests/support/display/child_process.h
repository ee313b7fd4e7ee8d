#pragma once

#include "platform/system/host_file.h"

#include <chrono>
#include <vector>

namespace kv::test {

/// Another program, which is killed when this goes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, const HostPath& directory = ".");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Its exit status, or minus the signal that ended it. It is killed when it takes longer than Eventually
    /// allows.
    int wait();
    /// Sends the signal and waits.
    int end(int signal);

    std::chrono::duration<double> processorTime() const;
    double residentMegabytes() const;

private:
    int id_ = -1;
    std::optional<int> status_;
};

/// For what other processes bring about. False when it has not happened after 30 seconds.
[[nodiscard]] bool Eventually(const std::function<bool()>& happened);

} // namespace kv::test
