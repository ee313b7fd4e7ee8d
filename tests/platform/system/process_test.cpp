/*
 * Starts real host programs and processes to check how a command line is split, when a start
 * counts as failed, and how the instance lock is held and released.
 */
#include "platform/system/process.h"

#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

namespace kv::test {
namespace {

TEST(Process, AProgramGetsItsWordsUntouchedByAShell) {
    const Machine machine;
    ASSERT_TRUE(WriteFile("WINDOWS\\MY TOOL", "#!/bin/sh\nprintf '[%s]' \"$@\" > PIPE\n", true));
    // Reading the pipe waits for the program, which looks for it in the current directory.
    ASSERT_EQ(mkfifo(ToHostPath("PIPE").c_str(), 0600), 0);
    // Quotes keep inner spaces and allow an empty word, and E4 reaches the host as the UTF-8
    // letter ä.
    ASSERT_TRUE(WinExec("\"c:\\windows\\my tool\"  $HOME;ls * \"a  b\" \"\" \xE4"));
    std::string words;
    std::getline(std::ifstream(ToHostPath("PIPE")), words);
    EXPECT_EQ(words, "[$HOME;ls][*][a  b][][ä]");
}

TEST(Process, AProgramThatCannotStartIsAFailure) {
    const Machine machine;
    EXPECT_TRUE(WinExec("true"));
    for (const char* line : {"", "true;true", "C:\\WINDOWS\\WIN.INI", "Q:\\TRUE"})
        EXPECT_FALSE(WinExec(line)) << line;
}

TEST(Process, TheInstanceLockHasOneHolderAndDiesWithIt) {
    const Machine machine;
    EXPECT_TRUE(RunUntilKilled(1, [] {
        const InstanceLock held("ONE");
        // Gives the process a step to be killed at while it still holds the lock.
        RemoveFile("ANY");
    }));
    const InstanceLock first("ONE");
    EXPECT_FALSE(first.isHeldElsewhere());
    EXPECT_TRUE(InstanceLock("one").isHeldElsewhere());
    // The attempt before this has failed and gone, which must not have released the first lock.
    EXPECT_TRUE(InstanceLock("ONE").isHeldElsewhere());
    EXPECT_FALSE(InstanceLock("TWO").isHeldElsewhere());
}

} // namespace
} // namespace kv::test
