/*
 * Lists, finds and adds the names of a one-field table. A new name is first brought into the form
 * in which it will be stored, and only that form is checked and written.
 */
#include "shell/data/name_list.h"

#include "platform/system/charset.h"
#include "shell/data/fields.h"
#include "shell/support/text.h"

namespace kv {
namespace {

constexpr int NameField = 1;

std::string StoredForm(const NameList& list, std::string_view name) {
    // Cut first, then trimmed, because the cut can leave a blank at the end: with a length of 5,
    // "Call back" becomes "Call".
    const std::string cut = TrimRight(name.substr(0, list.nameLength));
    return list.upperCase ? UpperCase(cut) : cut;
}

} // namespace

std::vector<ListedName> ListNames(const NameList& list) {
    const TableView table(list.table);
    std::vector<ListedName> names;
    for (const RecordNumber record : table)
        names.push_back({record, FieldText(table[NameField])});
    return names;
}

std::optional<int> FindName(const std::vector<ListedName>& names, std::string_view name) {
    const std::string wanted = TrimRight(name);
    for (int place = 0; place < std::ssize(names); ++place) {
        if (EqualsNoCase(names[place].name, wanted))
            return place;
    }
    return std::nullopt;
}

bool AddName(const NameList& list, std::string_view name) {
    const TableView table(list.table);
    const std::string stored = StoredForm(list, name);
    // Comparing stored forms also catches a long name that equals a listed one only after the cut.
    // FindName's answer is tested for presence, so a match at place 0 counts.
    if (stored.empty() || EqualsNoCase(stored, StoredForm(list, list.newEntry)) ||
        FindName(ListNames(list), stored))
        return false;
    return WriteFields(table, WriteMode::Append, {{NameField, stored}});
}

bool IsPermanentName(const NameList& list, std::string_view name) {
    // Without the first test a blank name would equal an empty permanentName and count as
    // permanent.
    return !list.permanentName.empty() && EqualsNoCase(TrimRight(name), list.permanentName);
}

} // namespace kv
