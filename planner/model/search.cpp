/*
 * Searches single appointments by text and passes the hits on through a table of record numbers.
 * SearchAppointments walks the matching records in date order from the given day, drops those
 * outside working hours and writes the rest to the result table. ReadSearchHits later follows
 * those numbers back into APPOINT, so it shows the appointments as they are then.
 */
#include "planner/model/search.h"

#include "planner/model/slots.h"
#include "platform/system/files.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/fields.h"

#include <algorithm>
#include <array>

namespace kv::planner {
namespace {

/// Puts APPOINT into date order for as long as it lives; the table's own tag sorts by month first.
class DateOrder {
public:
    // Builds an index with a single tag on APP_DATE and selects it, so that seeks and skips on
    // this handle follow the date.
    explicit DateOrder(const TableHandle& singles)
        : index_(I4CREATE(singles, Name, std::array{TagInfo{Name, "APP_DATE"}})) {
        D4TAG_SELECT(singles, D4TAG(singles, Name));
    }
    // A copy would close the same index and remove its files a second time.
    DateOrder(const DateOrder&) = delete;
    DateOrder& operator=(const DateOrder&) = delete;
    ~DateOrder() {
        // The index is closed first, as its files cannot be relied on to be removable while open.
        I4CLOSE(index_);
        for (const char* extension : {".DXT", ".CGP"})
            RemoveFile(DataPath(std::string(Name) + extension));
    }

    explicit operator bool() const { return static_cast<bool>(index_); }

private:
    static constexpr const char* Name = "APPOSRCH";
    IndexHandle index_;
};

bool IsInWorkingHours(const WorkingDay& day, TimeOfDay time) {
    // Compares whole hour rows counted from the start of the day, not the exact minutes.
    return CountHourRows(day.begin, time) <= CountHourRows(day.begin, day.end);
}

bool CreateSearchResultTable(const std::vector<RecordNumber>& hits) {
    if (!CreateTable(AppointmentSearchTable, {{{"APP_RECNO", 'N', 5}}}))
        return false;
    std::vector<std::vector<RowField>> rows;
    rows.reserve(hits.size());
    for (RecordNumber hit : hits)
        rows.push_back({static_cast<double>(hit)}); // APP_RECNO
    const TableView table(AppointmentSearchTable, APPSEARCHFILTERFUNC);
    return AddDeletedBlankIfEmpty(table) && D4APPEND_ROWS(table, rows) == R4SUCCESS;
}

} // namespace

SearchResult SearchAppointments(std::string_view text, std::string_view fromDate) {
    const std::optional<WorkingDay> day = ReadWorkingDay();
    if (!day)
        return SearchResult::Failed;
    const AppointmentFilter filter{.searchText = std::string(text)};
    const TableView matches(AppointTable, APPOINTFILTERFUNC, &filter);
    // Declared after the view, so it is destroyed first, while the table is still open.
    const DateOrder dateOrder(matches);
    if (!dateOrder)
        return SearchResult::Failed;

    EngineResult moved = X4SEEK_DOUBLE(matches, A4LONG(fromDate));
    // When the date itself has no match, the seek stops on the next later one and the loop starts
    // there.
    if (moved == R4EOF)
        return SearchResult::NoMatch;
    std::vector<RecordNumber> hits;
    for (; !D4EOF(matches); moved = X4SKIP(matches)) {
        if (IsInWorkingHours(*day, ParseTimeText(F4STR(matches[APPOINT::App_Time]))))
            hits.push_back(D4RECNO(matches));
    }
    // The last move tells a read error from the normal end of the table; after an error the hits
    // may be incomplete and are not stored.
    if (moved == R4ERROR || !CreateSearchResultTable(hits))
        return SearchResult::Failed;
    return hits.empty() ? SearchResult::NoMatch : SearchResult::Found;
}

std::vector<SearchHit> ReadSearchHits() {
    const TableView stored(AppointmentSearchTable, APPSEARCHFILTERFUNC);
    const TableView singles(AppointTable, APPOINTFILTERFUNC, nullptr);
    std::vector<SearchHit> hits;
    for (X4TOP(stored); !D4EOF(stored); X4SKIP(stored)) {
        // A stored number that no longer leads to a record is left out.
        if (X4GO(singles, F4INT(stored[APPSRCH::APP_RECNO])) == R4SUCCESS)
            hits.push_back({F4STR(singles[APPOINT::App_Date]), F4STR(singles[APPOINT::App_Time]),
                            FieldText(singles[APPOINT::App_Desc])});
    }
    return hits;
}

} // namespace kv::planner
