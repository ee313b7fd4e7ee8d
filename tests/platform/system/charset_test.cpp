/*
 * Checks the conversion between the program's one-byte characters and the host's UTF-8, and upper
 * case.
 */
#include "platform/system/charset.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Charset, EveryCharacterSurvivesTheWayToTheHostAndBack) {
    std::string all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(ToUtf8("\x80\x9F\xE9"), "€Ÿé");
}

TEST(Charset, ForeignAndMalformedTextIsRefused) {
    // The last case is well-formed UTF-8 for U+0080, but byte 80 already stands for the euro sign.
    for (const char* text : {"Łódź", "😀", "\xC3", "\xE4 ", "\xC0\xAF", "\xC2\x80"})
        EXPECT_EQ(FromUtf8(text), std::nullopt) << text;
}

TEST(Charset, UpperCaseKnowsAccentedLetters) {
    EXPECT_EQ(ToUtf8(UpperCase(*FromUtf8("azéšœÿß÷{"))), "AZÉŠŒŸß÷{");
}

} // namespace
} // namespace kv
