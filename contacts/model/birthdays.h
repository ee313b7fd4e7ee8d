// Lists of birthdays and anniversaries. They are sorted in BirthdayListTable, which is gone again afterwards;
// it must not be open, so there is no list while the results of a card search are on show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::contacts {

/// Each has the letter that Bran_Ind holds.
enum Occasion : char { Birthday = 'B', Anniversary = 'A' };

constexpr int AllMonths = 13;

struct BirthdayEntry {
    /// The name and the company, with a comma between them even when one is empty.
    std::string who;
    /// Only in the start-up list.
    std::string book;
    /// In the start-up list today or tomorrow; in a month's list as it stands on the card.
    std::string date;
};

struct BirthdayList {
    /// The day on which the list was built.
    std::string today;
    std::vector<BirthdayEntry> birthdays;
    std::vector<BirthdayEntry> anniversaries;

    const std::vector<BirthdayEntry>& of(Occasion occasion) const {
        return occasion == Birthday ? birthdays : anniversaries;
    }
};

/// What one address book is asked for.
struct BirthdayListMonth {
    std::string book;
    Occasion occasion = Birthday;
    int month = AllMonths; ///< Or 1 to 12.
};

/// The start-up list: today's, then tomorrow's, from every address book. Empty when the check is switched
/// off. Nothing after a failure, which has been reported.
std::optional<BirthdayList> BuildBirthdayList();
/// By month and day, whatever the year.
std::optional<BirthdayList> BuildBirthdayList(const BirthdayListMonth& wanted);

} // namespace kv::contacts
