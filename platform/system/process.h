// This program's process, and starting others. No shell is ever involved.
#pragma once

#include "platform/system/host_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// The directory of the running program.
std::string GetProgramDirectory();
/// For tests, which run the program's code from elsewhere. Empty goes back to the true one.
void SetProgramDirectory(std::string_view directory);

/// Words are separated by blanks; double quotes keep blanks inside a word.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
/// Starts a command line in the current directory. A bare name is looked for on PATH.
[[nodiscard]] bool WinExec(std::string_view commandLine);
/// Starts one program in the current directory; the path may hold blanks.
[[nodiscard]] bool StartProgram(std::string_view path);

/// Held by at most one process for each name and drive C:. It dies with the process.
class InstanceLock {
public:
    explicit InstanceLock(std::string_view name);
    bool isHeldElsewhere() const { return heldElsewhere_; }

private:
    HostFile file_;
    bool heldElsewhere_ = false;
};

/// A library beside the program, loaded by name for as long as this object lives.
class Library {
public:
    explicit Library(std::string_view name);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();
    bool isLoaded() const { return handle_ != nullptr; }

private:
    void* handle_;
};

} // namespace kv
