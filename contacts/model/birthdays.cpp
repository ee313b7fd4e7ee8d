#include "contacts/model/birthdays.h"

#include "contacts/model/card_files.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/filters.h"
#include "shell/data/parameters.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv::contacts {
namespace {

constexpr char BirthdayCheckOff = 'D';

TableLayout BirthdayLayout(std::string key) {
    return {{{"Name", 'C', 35},
             {"Co_Name", 'C', 35},
             {"Card_File", 'C', 8},
             {"Bran_Date", 'D', 8},
             {"Index_Date", 'D', 8},
             {"Bran_Ind", 'C', 1}},
            std::move(key)};
}

std::string DateOf(const TableHandle& cards, Occasion occasion) {
    return F4STR(cards[occasion == Birthday ? CARD::Br_Date : CARD::An_Date]);
}

bool AddEntry(const TableHandle& list, const TableHandle& cards, Occasion occasion,
              std::vector<FieldValue> values) {
    values.insert(values.end(), {{CARDBRAN::Name, FieldText(cards[CARD::Name])},
                                 {CARDBRAN::Co_Name, FieldText(cards[CARD::Co_Name])},
                                 {CARDBRAN::Bran_Ind, static_cast<char>(occasion)}});
    return WriteFields(list, WriteMode::Append, values);
}

std::vector<BirthdayEntry> ReadEntries(char occasion) {
    std::vector<BirthdayEntry> entries;
    const TableView list(BirthdayListTable, CARDBRANFILTERFUNC, &occasion);
    for ([[maybe_unused]] const RecordNumber record : list) {
        const std::string name = FieldText(list[CARDBRAN::Name]);
        const std::string company = FieldText(list[CARDBRAN::Co_Name]);
        entries.push_back({.who = TrimRight(name + ", " + company),
                           .book = FieldText(list[CARDBRAN::Card_File]),
                           .date = F4STR(list[CARDBRAN::Bran_Date])});
    }
    return entries;
}

std::optional<BirthdayList> BuildList(std::string key, const std::string& today,
                                      const std::function<bool(const TableHandle& list)>& fill) {
    if (!CreateTable(BirthdayListTable, BirthdayLayout(std::move(key))))
        return std::nullopt;
    std::optional<BirthdayList> built;
    if (const TableView list(BirthdayListTable); list && fill(list))
        built = {today, ReadEntries(Birthday), ReadEntries(Anniversary)};
    RemoveTableFiles(BirthdayListTable);
    return built;
}

bool AddIfAtHand(const TableHandle& list, const TableHandle& cards, Occasion occasion,
                 const std::string& book, const std::string& today) {
    const std::string date = DateOf(cards, occasion);
    if (!RecursTodayOrTomorrow(date, today))
        return true;
    const std::string day = A4DAY(date) == A4DAY(today) ? today : AddDays(today, 1);
    return AddEntry(list, cards, occasion, {{CARDBRAN::Card_File, book}, {CARDBRAN::Bran_Date, day}});
}

} // namespace

std::optional<BirthdayList> BuildBirthdayList() {
    const std::string today = A4TODAY();
    if (ReadParameterChar(KVPARAM::BirthdayCheck) == BirthdayCheckOff)
        return BirthdayList{today};
    return BuildList("BRAN_DATE", today, [&](const TableHandle& list) {
        // A book that cannot be read is reported, and does not keep the others' birthdays from being shown.
        for (const std::string& book : ListBookNames()) {
            const TableView cards(CardTable(book), CARDFILTERFUNC, &today);
            for ([[maybe_unused]] const RecordNumber card : cards) {
                if (!AddIfAtHand(list, cards, Birthday, book, today) ||
                    !AddIfAtHand(list, cards, Anniversary, book, today))
                    return false;
            }
        }
        return true;
    });
}

std::optional<BirthdayList> BuildBirthdayList(const BirthdayListMonth& wanted) {
    return BuildList("INDEX_DATE", A4TODAY(), [&](const TableHandle& list) {
        const TableView cards = ViewCards({wanted.book});
        return VisitCards(cards, [&] {
            const std::string date = DateOf(cards, wanted.occasion);
            if (!IsValidDate(date) || (wanted.month != AllMonths && wanted.month != A4MONTH(date)))
                return true;
            return AddEntry(list, cards, wanted.occasion,
                            {{CARDBRAN::Bran_Date, date},
                             {CARDBRAN::Index_Date, MakeDate(0, A4MONTH(date), A4DAY(date))}});
        });
    });
}

} // namespace kv::contacts
