#include "shell/data/reorganize.h"

#include "platform/system/files.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/support/text.h"

#include <algorithm>

namespace kv {
namespace {

struct Step {
    std::string subject;
    SharedTable table;
    /// A file of the address books' pattern that is no address book. It counts for no step of the progress,
    /// and is made anew like a book when it is empty, but never indexed.
    bool stray = false;
};

std::vector<std::string> ListStrayCardFiles() {
    std::vector<std::string> names;
    for (const std::string& file : FindFiles(DataPath("%*.DFT"))) {
        if (const std::string table = StripExtension(file); !IsCardFileName(table))
            names.push_back(table);
    }
    return names;
}

std::vector<Step> ListSteps() {
    std::vector<Step> steps;
    const auto add = [&](const std::string& subject, std::initializer_list<SharedTable> tables) {
        for (const SharedTable& table : tables)
            steps.push_back({subject, table});
    };
    add("Parameter", {CallReasonTable, ToDoStatusTable, WorldTimeTable, ConversionTable});
    for (const std::string& book : ListBookNames())
        add("Address Book  -  " + book, {CardTable(book)});
    for (const std::string& stray : ListStrayCardFiles())
        steps.push_back({steps.back().subject, {stray, false}, true});
    add("Appointment", {EventTable, RepeatTable, ReminderDayTable, AppointTable});
    add("Follow-up", {FollowUpTable});
    add("Telephone",
        {PhoneListTable, DialCodeTable(DialList::StoredNumbers), DialCodeTable(DialList::LongDistanceCodes)});
    add("Others", {ToDoTable(ToDoList::Now), ToDoTable(ToDoList::Later), PopRunTable, LabelTable});
    return steps;
}

/// The memos go first: compressing reads everything, so a damaged table fails before any of it has changed.
bool PackTable(const TableHandle& table) {
    return D4MEMO_COMPRESS(table) == R4SUCCESS && D4PACK(table) == R4SUCCESS;
}

bool CreateTableIndex(const TableHandle& table, const SharedTable& entry) {
    return bool(I4CREATE(table, entry.name, TagsOf(entry, LayoutOf(entry))));
}

/// A failure is the engine's to tell: there is no index to speak of.
void CreateStrayTable(const SharedTable& table) {
    const OwnedTable created =
        D4CREATE(CodeBaseSettings, table.name, LayoutOf(CardTable(DefaultBookName)).fields);
    if (created)
        AddDeletedBlankIfEmpty(created);
}

void ReorganizeTable(const Step& step, Reorganization strength, const ReorganizationObserver& observer) {
    const SharedTable& table = step.table;
    if (!TableExists(table)) {
        observer.showError(table.name + ".DFT   File(s) not Found");
        return;
    }
    // Without its index, which may be the very thing that is damaged.
    std::optional<TableView> view(std::in_place, SharedTable{table.name, false});
    if (!*view) {
        observer.showError("Cannot Open Database File " + table.name);
        return;
    }
    // Another copy of the program may remember record numbers, and another program would go on writing
    // to the files that new ones replace. The table can wait for another day.
    if (D4USED_ELSEWHERE(*view))
        return;
    const bool full = strength == Reorganization::Full;
    // The small tables without an index are packed at every start, and never made anew.
    if (!table.indexed && !step.stray) {
        PackTable(*view);
        return;
    }
    if (full && !PackTable(*view))
        return;

    bool indexed = true;
    if (D4RECCOUNT(*view) == 0) {
        view.reset();
        if (step.stray) {
            CreateStrayTable(table);
            return;
        }
        indexed = CreateCatalogueTable(table);
    } else if (full && table.indexed) {
        indexed = CreateTableIndex(*view, table);
    }
    if (!indexed)
        observer.showError("Cannot Create Index File  " + table.name);
}

} // namespace

void ReorganizeAllTables(Reorganization strength, const ReorganizationObserver& observer) {
    const std::vector<Step> steps = ListSteps();
    const auto counted = static_cast<double>(
        std::count_if(steps.begin(), steps.end(), [](const Step& step) { return !step.stray; }));
    int done = 0;
    for (const Step& step : steps) {
        if (!step.stray)
            observer.showProgress(step.subject, done++ / counted);
        ReorganizeTable(step, strength, observer);
    }
    observer.showProgress(steps.back().subject, 1);
}

} // namespace kv
