/*
 * Starts other programs and leaves them to run on their own, keeps one instance apart from another
 * by a lock file, and finds the running program's directory. WinExec splits its command line,
 * turns the words into host form and hands them to Launch; StartProgram passes one path whole, so
 * blanks in it split nothing. Launch reports whether the exec worked, not how the program ended.
 */
#include "platform/system/process.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/profile.h"

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv {
namespace {

std::string programDirectory;

/// The grandchild runs the program, so that nobody has to wait for it. The pipe closes silently on a
/// successful exec and carries a byte after a failure.
bool Launch(std::vector<std::string> words) {
    // The pointers lead into words, this call's own copy, which must stay unchanged until the
    // exec.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const HostPath directory = ToHostPath(GetCurrentDirectory());
    // execvp would hand a file that is no program to a shell.
    const auto execute = words[0].find('/') == std::string::npos ? execvp : execv;

    int failures[2];
    if (pipe2(failures, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        // The child leaves at once, so the parent's waitpid is short. If this second fork fails,
        // the child itself writes the failure byte below.
        const pid_t grandchild = fork();
        if (grandchild > 0)
            _exit(0);
        if (grandchild == 0 && setsid() >= 0 && chdir(directory.c_str()) == 0)
            execute(arguments[0], arguments.data());
        _exit(write(failures[1], "!", 1) == 1 ? 1 : 2);
    }
    // The parent's own writing end must be closed first, or read would never see the end of the
    // pipe after a successful exec.
    close(failures[1]);
    char failure = 0;
    const bool started = child > 0 && TEMP_FAILURE_RETRY(read(failures[0], &failure, 1)) == 0;
    close(failures[0]);
    if (child > 0)
        TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
    return started;
}

// A bare name stays without a slash, which makes Launch search PATH; a relative or drive path
// becomes a host path.
std::string HostProgram(const std::string& name) {
    if (name.starts_with('/'))
        return ToUtf8(name);
    return name == FileNameOf(name) ? ToUtf8(name) : ToHostPath(name).string();
}

} // namespace

std::string GetProgramDirectory() {
    if (!programDirectory.empty())
        return programDirectory;
    std::error_code ignored;
    return FromHostPath(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path());
}

void SetProgramDirectory(std::string_view directory) {
    programDirectory = directory;
}

// For example, a "b c"d "" gives three words: a, b cd and an empty one. A quote opens a word but
// closing it does not end the word, and an unclosed quote reaches to the end.
std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> words;
    bool quoted = false;
    bool inWord = false;
    for (const char character : commandLine) {
        if (character == ' ' && !quoted) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        inWord = true;
        if (character == '"')
            quoted = !quoted;
        else
            words.back() += character;
    }
    return words;
}

bool WinExec(std::string_view commandLine) {
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty())
        return false;
    std::vector<std::string> hostWords = {HostProgram(words[0])};
    for (std::size_t index = 1; index < words.size(); ++index)
        hostWords.push_back(ToUtf8(words[index]));
    return Launch(hostWords);
}

bool StartProgram(std::string_view path) {
    return Launch({ToHostPath(path).string()});
}

// The lock file lies in the Windows directory, so that is made first. After a FileError
// heldElsewhere_ stays false and the program runs on as if alone.
InstanceLock::InstanceLock(std::string_view name) {
    PrepareWindowsDirectory();
    try {
        file_ = HostFile(ToHostPath(JoinPath(GetWindowsDirectory(), std::string(name) + ".LCK")),
                         HostFile::Mode::Create);
        heldElsewhere_ = !file_.tryLock(HostFile::Lock::Exclusive, 0, 1);
    } catch (const FileError&) {
        // Where no lock can be made, the tables' own locks still keep two instances apart.
    }
}

Library::Library(std::string_view name) : handle_(dlopen(UpperCase(name).c_str(), RTLD_LAZY)) {}

Library::~Library() {
    if (isLoaded())
        dlclose(handle_);
}

} // namespace kv
