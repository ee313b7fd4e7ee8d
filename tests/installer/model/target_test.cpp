/*
 * Checks how a typed text becomes an absolute target and which targets, user names and amounts of
 * free space are refused. Paths are resolved against the simulated machine, whose current
 * directory is C:\WINDOWS when a test begins.
 */
#include "installer/model/target.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "tests/support/machine.h"

#include <gtest/gtest.h>

namespace kv::installer {
namespace {

class TargetTest : public testing::Test {
    test::Machine machine_;
};

TEST_F(TargetTest, ATypedTextBecomesAnAbsolutePath) {
    // Blanks go even from the middle of a name. A path without a leading backslash starts at its
    // drive's current directory, and ".." stops at the root: three of them from C:\WINDOWS still
    // give C:\KV.
    const std::pair<const char*, const char*> cases[] = {
        {" my dir ", "C:\\WINDOWS\\MYDIR"},
        {"c:kv", "C:\\WINDOWS\\KV"},
        {"\\kv", "C:\\KV"},
        {"d:kv", "D:\\KV"},
        {"d:\\a\\b\\", "D:\\A\\B"},
        {"z:/opt/kv", "Z:\\OPT\\KV"},
        {"..\\..\\..\\kv", "C:\\KV"},
    };
    for (const auto& [typed, target] : cases)
        EXPECT_EQ(CleanTarget(typed), target);
}

TEST_F(TargetTest, OnlyANewDirectoryOnAKnownDriveIsTaken) {
    using enum TargetProblem;
    const std::pair<const char*, TargetProblem> cases[] = {
        {"a:\\kv", InvalidDrive},  {"q:\\kv", InvalidDrive},         {"cd:kv", InvalidDrive},
        {":", InvalidDrive},       {"c:\\windows", Exists},          {"c:\\", Exists},
        {"win.ini", CannotCreate}, {"c:\\no\\parent", CannotCreate},
    };
    for (const auto& [typed, problem] : cases)
        EXPECT_EQ(CreateTargetDirectory(CleanTarget(typed)), problem) << typed;
    // None of the refusals above may have created a directory.
    EXPECT_EQ(FindDirectories("C:\\"), std::vector<std::string>{"WINDOWS"});

    // Success creates the directory and also makes it the current one.
    EXPECT_EQ(CreateTargetDirectory(SingleUserTarget()), std::nullopt);
    EXPECT_EQ(GetCurrentDirectory(), "C:\\WINDOWS\\KVWIN");
}

TEST_F(TargetTest, AUserNameIsOneDirectoryName) {
    EXPECT_EQ(UserTarget('d', "JO"), "D:\\KVJO");
    // The name is joined to "KV", so a separator or a colon in it would name another place.
    for (const char* name : {"\\..\\X", "/../X", "A\\B", "C:"})
        EXPECT_EQ(UserTarget('d', name), std::nullopt) << name;
}

TEST_F(TargetTest, FreeSpaceDoesNotWrapAround) {
    EXPECT_EQ(CheckFreeBytes('D', 1'999'999),
              "Drive D: has 1999999 bytes available\n\nMininum space required is 2000000 bytes");
    // As 32-bit numbers, 2^31 would turn negative when signed and 2^32 + 5 would shrink to 5.
    // Either would look like too little space.
    for (const std::uint64_t enough : {2'000'000ULL, 1ULL << 31, (1ULL << 32) + 5})
        EXPECT_EQ(CheckFreeBytes('D', enough), std::nullopt);
}

} // namespace
} // namespace kv::installer
