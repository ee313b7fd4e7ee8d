/*
 * Checks the two steps from a phone number to a modem command: BuildDialString adds or removes
 * prefixes and keeps the punctuation, then BuildDialCommand reduces the result to digits. Each
 * case gives both results for one set of parameters.
 */
#include "contacts/model/dial_string.h"

#include <gtest/gtest.h>

namespace kv::contacts {
namespace {

// The own area code is dropped from a ten-digit number, but "212-0142" has only seven digits and
// keeps it. A longer number gets the long distance prefix, so 42125550 becomes 142125550.
const LoadedParameters Home = {.areaCode = "212", .longDistancePrefix = '1', .internationalPrefix = "00"};
const LoadedParameters Office = {.pbxPrefix = "9", .areaCode = "212", .longDistancePrefix = '1'};
const LoadedParameters NoAreaCode = {.longDistancePrefix = '0'};
const LoadedParameters NoPrefixes;

TEST(DialString, NumbersBecomeDialStringsAndCommands) {
    const struct {
        const LoadedParameters& settings;
        std::string number, dialString, digits;
    } cases[] = {
        {Home, "555-0142", "555-0142", "5550142"},
        {Home, "212-0142", "212-0142", "2120142"},
        {Home, "212-555-0142", "555-0142", "5550142"},
        {Home, "2125550142", "5550142", "5550142"},
        {Home, "(212) 555-0142", " 555-0142", "5550142"},
        {Home, "(415) 555-0142", "1(415) 555-0142", "14155550142"},
        {Home, "42125550", "142125550", "142125550"},
        {Home, "((212)5550142", "1((212)5550142", "12125550142"},
        {Home, "+44 20 7946", "0044 20 7946", "0044207946"},
        {Home, "555-quiz", "555-quiz", "5550840"},
        {Home, "", "", ""},
        {Office, "212 555 0142", "9 ~ 555 0142", "95550142"},
        {Office, "415 555 0142", "9 ~ 1415 555 0142", "914155550142"},
        {NoAreaCode, "212-555-0142", "0212-555-0142", "02125550142"},
        {NoPrefixes, "212-555-0142", "212-555-0142", "2125550142"},
        // Whatever the number holds, the command is one line.
        {Home, "5550,12", "5550,12", "5550"},
        {Office, std::string(35, '7'), "9 ~ 1" + std::string(35, '7'), "91" + std::string(35, '7')},
        {Home, "55\rATZ\n\b\x7f", "55\rATZ\n\b\x7f", "55280"},
    };
    for (const auto& [settings, number, dialString, digits] : cases) {
        EXPECT_EQ(BuildDialString(number, settings), dialString + "\r");
        // Letters turn into keypad digits, with Q and Z as 0: "quiz" gives 0840. A comma ends the
        // number, and control characters are dropped, so an embedded carriage return cannot begin
        // a second command.
        EXPECT_EQ(BuildDialCommand(BuildDialString(number, settings), 'T'), "ATDT" + digits + "\r");
    }
}

} // namespace
} // namespace kv::contacts
