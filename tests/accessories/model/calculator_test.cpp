/*
 * Each case is a string of keys and the display expected after the last of them. ExpectShown feeds
 * the keys one by one to ProcessCalculatorKey and puts "M " before the display text while the
 * memory is in use. Every string starts with a new Calculator, so neither memory nor an error
 * carries over to the next case.
 */
#include "accessories/model/calculator.h"

#include <gtest/gtest.h>
#include <map>

namespace kv::accessories {
namespace {

struct Sequence {
    std::string keys;
    /// Begins with "M " while the memory is in use.
    std::string shown;
};

void ExpectShown(std::initializer_list<Sequence> sequences) {
    // These characters stand for keys that have names of their own; all others are passed on as
    // they are, such as '_' for the change of sign.
    const std::map<char, char> named = {{'<', KeyBackSpace},      {'A', KeyAllClear},     {'P', KeyMemoryAdd},
                                        {'M', KeyMemorySubtract}, {'R', KeyMemoryRecall}, {'\n', KeyEnter}};
    for (const auto& [keys, shown] : sequences) {
        Calculator calculator;
        for (const char key : keys)
            ProcessCalculatorKey(calculator, named.contains(key) ? named.at(key) : key);
        EXPECT_EQ((IsMemoryInUse(calculator) ? "M " : "") + CalculatorDisplayText(calculator), shown) << keys;
    }
}

TEST(Calculator, TakesAnEntry) {
    // A second point is ignored, digits after the fifteenth are dropped, and the sign may change
    // in the middle of an entry. Backspace on a result clears it instead of shortening it.
    ExpectShown({{"007", "7"},
                 {".50.1", "0.501"},
                 {"12345678901234567.", "123456789012345"},
                 {"12_3", "-123"},
                 {"123<", "12"},
                 {"5<", "0"},
                 {"20+3=<", "0"},
                 {"2+3=4", "4"},
                 {"1DEST2", "12"}});
}

TEST(Calculator, WorksFromLeftToRight) {
    // Of two operators in a row the last one counts: "8+*2=" is 16. A small c drops only the
    // entry, so 7 + 1 remains, while A drops the sum as well. After + or - a percentage is taken
    // of the left value: 10% of 200 is 20, giving 220.
    ExpectShown({{"2+3*4=", "20"},
                 {"2-5\n", "-3"},
                 {"8+*2=", "16"},
                 {"2+3==", "5"},
                 {"2+3\n4+", "4"},
                 {"2+3=_*2=", "-10"},
                 {"10+5_=", "5"},
                 {"7+9c1=", "8"},
                 {"7+9A1=", "1"},
                 {"200+10%", "220"},
                 {"200-10%", "180"},
                 {"200*10%", "20"},
                 {"200/10%", "2000"},
                 {"50%", "50"}});
}

TEST(Calculator, RoundsToSevenDecimalsWithoutHarmingLargeValues) {
    // Halves are rounded upwards: 0.00000005 gives 0.0000001, but -0.00000005 gives 0. The display
    // then holds fifteen characters besides the sign and cuts off the rest without rounding, so
    // 123456789012.9996 ends in ".99".
    ExpectShown({{"2/3=", "0.6666667"},
                 {".1+.2=", "0.3"},
                 {"1/20000000=", "0.0000001"},
                 {"1_/20000000=", "0"},
                 {".99999999+0=", "1"},
                 {"123456789012345+0=", "123456789012345"},
                 {"999999999999999_+0=", "-999999999999999"},
                 {"123456789012.2+0=", "123456789012.2"},
                 {"1234567.1*1=", "1234567.1"},
                 {"12345678901234+.5=", "12345678901234."},
                 {"123456789012+.9996=", "123456789012.99"},
                 {"123456789+.1234596=", "123456789.12345"},
                 {"1_/3=", "-0.3333333"},
                 {"15_/100000000=", "-0.0000001"}});
}

TEST(Calculator, KeepsAMemory) {
    // A memory that returns to zero no longer counts as in use. After P a digit starts a new
    // entry, and so it does after a recall, unless an operator came before the recall: "5P2+R1"
    // shows 51.
    ExpectShown({{"5P", "M 5"},
                 {"5PM", "5"},
                 {"5P7", "M 7"},
                 {"5M2MR", "M -7"},
                 {"5P2*R=", "M 10"},
                 {"5PR1", "M 1"},
                 {"5P2+R1", "M 51"},
                 {"5PC", "M 0"},
                 {"5PA", "0"}});
}

TEST(Calculator, LocksAfterAnError) {
    // After a division by zero, digits and operators are ignored until C or R. An overflow of the
    // memory shows the error too, but there the next digit is taken and the memory is no longer in
    // use.
    ExpectShown({{"5P/0=", "Error"},
                 {"5/0=7._<+", "Error"},
                 {"5/0=C7", "7"},
                 {"5/0=R", "0"},
                 {"999999999999999+1=", "Error"},
                 {"999999999999999PP", "Error"},
                 {"999999999999999PP3", "3"}});
}

} // namespace
} // namespace kv::accessories
