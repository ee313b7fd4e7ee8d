/*
 * Packs sample data with the test packers, wraps it in archives and checks that the reader returns
 * the same bytes or the right error. SampleText supplies the data, InEveryMethod packs it in each
 * supported way, and the fixture writes an archive to the test drive and reads its member back.
 * Two decoders are also fed hand-made bit streams, for states that the packers do not aim at.
 */
#include "platform/system/drives.h"
#include "platform/unzip/archive.h"
#include "tests/platform/unzip/packers.h"
#include "tests/platform/unzip/zip_builder.h"
#include "tests/support/machine.h"

#include <gtest/gtest.h>

#include <random>

namespace kv::test {
namespace {

using Result = std::variant<std::string, ZipError>;

/// Every byte value, runs, and repeats short and long, near and far.
std::string SampleText(std::size_t size) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    std::string text = "Korvane \x90\x90";
    while (text.size() < size) {
        // One byte in four may have any value, and the others are a to f, which makes short
        // repeats likely.
        for (unsigned count = random() % 200; count > 0; --count)
            text += static_cast<char>(random() % 4 == 0 ? random() : 'a' + random() % 6);
        text.append(random() % 20, text.back());
        // Copies up to 399 bytes from at most 8000 back. The copy may be shorter, since substr
        // stops at the end of the text.
        text += text.substr(text.size() - 1 - random() % std::min<std::size_t>(text.size(), 8000),
                            random() % 400);
    }
    return text.substr(0, size);
}

std::vector<ZipEntry> InEveryMethod(const std::string& text) {
    std::vector<ZipEntry> entries = {{"STORED", text}, {"SHRUNK", text, 1, Shrink(text)}};
    for (unsigned factor = 1; factor <= 4; ++factor)
        entries.push_back({"REDUCED" + std::to_string(factor), text, factor + 1, Reduce(text, factor)});
    // Bit 1 chooses the large window and bit 2 the coded literals, so 6 means both. The decoder
    // learns of them from these flags alone.
    for (const unsigned flags : {0, 2, 4, 6}) {
        const std::string packed = Implode(text, {(flags & 2) != 0, (flags & 4) != 0});
        entries.push_back({"IMPLODE" + std::to_string(flags), text, 6, packed, flags});
    }
    return entries;
}

class ArchiveTest : public testing::Test {
protected:
    static ZipArchive open(const std::string& bytes) {
        HostFile(ToHostPath("TEST.ZIP"), HostFile::Mode::Create).write(0, bytes);
        return ZipArchive("test.zip");
    }
    static Result roundTrip(const ZipEntry& entry) {
        const ZipArchive archive = open(BuildZip({entry}));
        return archive.read(archive.members().at(0));
    }

    Machine machine;
};

TEST(Crc32, MatchesThePublishedCheckValue) {
    EXPECT_EQ(unzip::Crc32("123456789"), 0xCBF43926);
}

TEST_F(ArchiveTest, EveryMethodGivesTheBytesBack) {
    // The large one fills the dictionary of shrinking several times over.
    for (const std::size_t size : {1, 70'000}) {
        for (const ZipEntry& entry : InEveryMethod(SampleText(size)))
            EXPECT_TRUE(roundTrip(entry) == Result(entry.bytes)) << entry.name << " of " << size;
    }
    // Only stored, as Shrink needs at least one character.
    EXPECT_EQ(roundTrip({"EMPTY", ""}), Result(""));
}

TEST_F(ArchiveTest, SaysWhyAMemberCannotBeRead) {
    const std::string shrunk = Shrink("abababab");
    const std::string text = SampleText(1200);
    const std::string imploded = Implode(text, {.largeWindow = true, .codedLiterals = true});
    const std::pair<ZipEntry, ZipError> cases[] = {
        {{.name = "CRC", .bytes = "right", .packed = "wrong"}, ZipError::Damaged},
        {{"CUT", "abababab", 1, shrunk.substr(0, 3)}, ZipError::Damaged},
        {{.name = "BOASTS", .bytes = "abababab", .method = 1, .packed = shrunk, .claimedSize = 1 << 28},
         ZipError::Damaged},
        {{.name = "BOMB", .method = 1, .packed = shrunk, .claimedSize = 0xF0000000}, ZipError::TooLarge},
        // The flags name the decoder; the CRC only checks its work.
        {{"NO-FLAGS", text, 6, imploded, 0}, ZipError::Damaged},
        {{"SMALL-WINDOW", text, 6, imploded, 4}, ZipError::Damaged},
        {{"TWO-TREES", text, 6, imploded, 2}, ZipError::Damaged},
        {{"DEFLATED", "text", 8}, ZipError::UnknownMethod},
        {{.name = "SECRET", .bytes = "twelve bytes and more", .flags = ZipEntry::Encrypted},
         ZipError::Encrypted},
    };
    for (const auto& [entry, error] : cases)
        EXPECT_EQ(roundTrip(entry), Result(error)) << entry.name;
    EXPECT_FALSE(open("not an archive").isOpen());
    EXPECT_FALSE(ZipArchive("MISSING.ZIP").isOpen());
}

TEST(Unshrink, RefusesACodeThatBuildsOnItself) {
    BitWriter codes;
    // 257 is freed while it is the previous code, and so becomes its own prefix.
    for (const unsigned code : {97, 98, 257, 256, 2, 257})
        codes.write(code, 9);
    // The codes 97, 98 and 257 give a, b and ab, which is all that four bytes need. Six bytes need
    // the last 257, whose chain of prefixes would never end.
    EXPECT_EQ(unzip::Unshrink(codes.bytes, 4), "abab");
    EXPECT_EQ(unzip::Unshrink(codes.bytes, 6), std::nullopt);
}

TEST(Unreduce, ARepeatFromBeforeTheBeginningGivesZeros) {
    BitWriter bytes;
    // With all 256 follower sets empty, the bytes after them are read as plain 8-bit values.
    for (int set = 0; set < 256; ++set)
        bytes.write(0, 6);
    // After x comes a repeat: 1 gives a length of 1 + 3 = 4, and 2 a distance of 2 + 1 = 3. It
    // starts two places before the output and so copies zero, zero, x, zero.
    for (const unsigned byte : {120, 144, 1, 2})
        bytes.write(byte, 8);
    EXPECT_EQ(unzip::Unreduce(bytes.bytes, 5, 1), std::string("x\0\0x\0", 5));
}

TEST_F(ArchiveTest, AMutatedArchiveGivesAnErrorOrTheTrueBytes) {
    std::mt19937 random(11);
    for (const ZipEntry& entry : InEveryMethod(SampleText(1200))) {
        const std::string sound = BuildZip({entry});
        int refused = 0;
        for (int round = 0; round < 400; ++round) {
            std::string mutated = sound;
            // Changes one to four bytes, depending on the round. A change may hit a field that
            // does not matter or write the value already there, so the true bytes are a valid
            // result too.
            for (int count = 0; count <= round % 4; ++count)
                mutated[random() % mutated.size()] = static_cast<char>(random());
            const ZipArchive archive = open(mutated);
            for (const ZipMember& member : archive.members()) {
                const Result result = archive.read(member);
                refused += std::holds_alternative<ZipError>(result);
                ASSERT_TRUE(std::holds_alternative<ZipError>(result) || result == Result(entry.bytes))
                    << entry.name << " round " << round;
            }
        }
        // Guards the test itself: without enough refusals the loop could pass while hardly
        // touching the packed data.
        EXPECT_GT(refused, 200) << "the mutations do not reach the decoder of " << entry.name;
    }
}

} // namespace
} // namespace kv::test
