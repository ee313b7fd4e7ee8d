/*
 * Checks the text helpers with small tables of input and expected output, all run through one
 * function. The cases concentrate on empty text, text without the thing sought, and lengths far
 * beyond ordinary fields.
 */
#include "shell/support/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {
namespace {

void ExpectEach(std::string (*function)(std::string_view),
                const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(function(text), expected) << "from \"" << text << '"';
}

// Made of digits so that the phone conversion has to return it unchanged too.
const std::string Long(5000, '7');

// Tabs are not blanks and stay. Collapsing touches only the first gap, so the two blanks before
// the ZIP code survive.
TEST(Text, OnlyBlanksAreTrimmedAtAnyLength) {
    ExpectEach(TrimRight, {{"", ""}, {"   ", ""}, {" a b  ", " a b"}, {"a\t ", "a\t"}});
    ExpectEach(TrimLeft, {{"", ""}, {"   ", ""}, {"  a b ", "a b "}, {" \ta", "\ta"}, {" " + Long, Long}});
    ExpectEach(CollapseBlanksAfterFirstWord, {{"Reno      NV  89501", "Reno NV  89501"},
                                              {"Reno", "Reno"},
                                              {"Reno   ", "Reno "},
                                              {"a   " + Long, "a " + Long}});
    EXPECT_EQ(PadRight("ab", '0', 4), "ab00");
    EXPECT_EQ(PadRight("abcde", '0', 4), "abcde");
}

// Only the last extension goes, and a name that is nothing but one is kept. One zero stays after
// the point, and a long word has at least three letters.
TEST(Text, PiecesAreCutAtTheRightPlace) {
    ExpectEach(StripExtension, {{"A.B.DFT", "A.B"}, {"A.", "A"}, {".DFT", ".DFT"}, {"A", "A"}, {"", ""}});
    ExpectEach(
        StripTrailingZeros,
        {{"12.500", "12.5"}, {"10.000", "10.0"}, {"1200", "1200"}, {"12.", "12."}, {"0.105", "0.105"}});
    ExpectEach(ExtractFirstLongWord, {{" Dr  A Lee Jones", "Lee"}, {"de Vries", "Vries"}, {"a bc ", ""}});
}

// Q and Z, which have no key of their own here, become 0. Conversion stops at a comma, so only the
// first of two numbers is used.
TEST(Text, PhoneLettersBecomeKeypadDigits) {
    ExpectEach(ConvertPhoneLettersToDigits, {{"ABC DEF GHI JKL MNO PRS TUV WXY", "222333444555666777888999"},
                                             {"qZ", "00"},
                                             {"+1 (800) Flowers\r", "18003569377\r"},
                                             {"555-0100, 555-0199", "5550100"},
                                             {"\xE9\xFF", ""},
                                             {Long, Long}});
}

TEST(Text, SearchIgnoresTheCaseOfAccentedLettersToo) {
    EXPECT_TRUE(ContainsNoCase("Le Caf\xE9 noir", "CAF\xC9"));
    EXPECT_FALSE(ContainsNoCase("Cafe", "cafes"));
}

TEST(Text, AsMuchAsFitsAndNeverMore) {
    // Makes i one unit wide and W five, so "iWiW" ends at 1, 6, 7 and 12; a width of 5 therefore
    // holds one character and 6 holds two.
    const auto measure = [](std::string_view part) {
        return static_cast<int>(part.size() + 4 * std::count(part.begin(), part.end(), 'W'));
    };
    for (const auto& [width, count] : {std::pair(-1, 0U), {0, 0}, {1, 1}, {5, 1}, {6, 2}, {12, 4}, {99, 4}})
        EXPECT_EQ(FitTextToWidth("iWiW", width, measure), count) << width;
    EXPECT_EQ(FitTextToWidth("", -1, measure), 0U);
    EXPECT_EQ(FitTextToWidth(Long, 4321, measure), 4321U);
}

TEST(Text, StoredPasswordsKeepTheirCodeInEitherCase) {
    EXPECT_EQ(EncodePassword("secret"), "VIHXL\\");
    EXPECT_EQ(EncodePassword("SeCrEt"), "VIHXL\\");
    EXPECT_EQ(NoPasswordCode(), "#$%&'(");
}

} // namespace
} // namespace kv
