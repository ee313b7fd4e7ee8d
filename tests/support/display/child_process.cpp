/*
 * Starts another program, waits for it with a time limit and reads what it uses of processor and
 * memory. The first wait that reaps the child keeps its status, so a later wait, end or destructor
 * neither signals nor reaps that process id again.
 */
#include "tests/support/display/child_process.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {

using namespace std::chrono;

ChildProcess::ChildProcess(std::vector<std::string> command, const HostPath& directory) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // It must not outlive a test that crashes.
        if (chdir(directory.c_str()) == 0)
            execvp(arguments[0], arguments.data());
        // Reached when chdir or execvp fails. _exit leaves alone the buffers and exit handlers
        // copied from the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    end(SIGKILL);
}

int ChildProcess::wait() {
    int status = 0;
    if (!status_) {
        if (!Eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) {
            kill(id_, SIGKILL);
            waitpid(id_, &status, 0);
        }
        // An exit with 3 gives 3, a death by SIGKILL gives -9.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *status_;
}

int ChildProcess::end(int signal) {
    if (!status_ && id_ > 0)
        kill(id_, signal);
    return wait();
}

duration<double> ChildProcess::processorTime() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) == 0)
        clock_gettime(clock, &used);
    return seconds(used.tv_sec) + nanoseconds(used.tv_nsec);
}

double ChildProcess::residentMegabytes() const {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(id_) + "/statm") >> size >> resident;
    // statm counts pages: 25600 resident pages of 4096 bytes give 100.
    return resident * getpagesize() / (1024 * 1024);
}

bool Eventually(const std::function<bool()>& happened) {
    const auto deadline = steady_clock::now() + seconds(30);
    while (!happened()) {
        if (steady_clock::now() > deadline)
            return false;
        // With no descriptors this is a sleep of 2 ms.
        poll(nullptr, 0, 2);
    }
    return true;
}

} // namespace kv::test
