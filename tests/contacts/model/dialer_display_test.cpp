#include "contacts/model/dialer_display.h"

#include <gtest/gtest.h>

#include <map>

namespace kv::contacts {
namespace {

/// Digits are typed and "<" is Backspace. Small letters take a stored number, capitals a code.
DialerDisplay AfterKeys(std::string_view keys) {
    const std::map<char, DialListEntry> entries = {
        {'a', {"Ann", "5550142"}}, {'d', {"Dan", "555-0199"}}, {'n', {}},
        {'B', {"Boston", "617"}},  {'C', {"Chicago", "312"}},  {'N', {}},
    };
    DialerDisplay display;
    for (const char key : keys) {
        if (key == '<')
            RemoveDialDigit(display);
        else if (key >= 'a')
            TakeStoredNumber(display, entries.at(key));
        else if (key >= 'A')
            TakeDialingCode(display, entries.at(key));
        else
            AppendDialDigit(display, key);
    }
    return display;
}

TEST(DialerDisplay, PutsNumbersTogether) {
    const struct {
        std::string keys, number, description;
    } cases[] = {
        {"<123<4", "124", ""},
        {std::string(25, '1') + "2", std::string(25, '1'), ""},
        {"12a", "5550142", "Ann"},
        {"a7", "7", ""},
        {"12nN3", "123", ""},
        // A code that waits for its number.
        {"B55", "617-55", "Boston-"},
        {"Ba", "617-5550142", "Boston-Ann"},
        {"Bd", "555-0199", "Dan"},
        {"B5a", "5550142", "Ann"},
        {"BC5", "312-5", "Chicago-"},
        // A code in front of a number finishes it.
        {"55B", "617-55", "Boston-"},
        {"55B7", "7", ""},
        {"dB", "617-555-0199", "Boston-Dan"},
        {"dBC", "312-", "Chicago-"},
        {"dnB", "617-", "Boston-"},
        // What was rubbed out is gone for good.
        {"55B<<a", "617-5550142", "Boston-Ann"},
        // After a stored number with a "-" of its own, even one rubbed out, the code goes in front.
        {"d<<<<<<<<B", "617-", "Boston-Dan"},
        {"d<<<<<<<<B5", "5", ""},
        {"d<<<<<<<<BC5", "312-5", "Chicago-"},
    };
    for (const auto& [keys, number, description] : cases) {
        const DialerDisplay display = AfterKeys(keys);
        EXPECT_EQ(display.number, number) << keys;
        EXPECT_EQ(display.description, description) << keys;
    }
}

} // namespace
} // namespace kv::contacts
