/*
 * Opens a table for its first view and lends the same handle to later ones, found by name in a
 * map. A borrowing view saves the tag and record it finds and puts them back when it goes. Each
 * view then sets its own filter and tag on the shared handle.
 */
#include "shell/data/shared_tables.h"

#include "platform/system/charset.h"

#include <map>
#include <utility>

namespace kv {
namespace {

std::weak_ptr<OwnedTable>& SlotOf(const SharedTable& table) {
    // Weak pointers, so that the map itself keeps no table open.
    static std::map<std::string, std::weak_ptr<OwnedTable>> slots;
    return slots[UpperCase(table.name)];
}

std::shared_ptr<OwnedTable> Open(const SharedTable& table) {
    // Decides whether the index is opened along with the table, for this one call only.
    const bool autoOpen = std::exchange(CodeBaseSettings.autoOpen, table.indexed);
    auto opened = std::make_shared<OwnedTable>(D4OPEN(CodeBaseSettings, table.name));
    CodeBaseSettings.autoOpen = autoOpen;
    if (*opened)
        SlotOf(table) = opened;
    return opened;
}

FilterAnswer KeepLiveRecords(const TableHandle& table) {
    return D4DELETED(table) ? FILTER_SKIP : FILTER_KEEP;
}

} // namespace

EngineSettings CodeBaseSettings;

KeepTablePosition::KeepTablePosition(const TableHandle& table, const FilterCursor& cursor)
    : table_(table), cursor_(cursor), tag_(D4TAG_SELECTED(table)),
      record_(D4EOF(table) ? 0 : D4RECNO(table)) {}

KeepTablePosition::~KeepTablePosition() {
    D4TAG_SELECT(table_, tag_);
    if (record_ != 0)
        D4GO(table_, record_);
    else
        X4TOP(cursor_);
}

TableView::TableView(const SharedTable& table, Filter filter) {
    if (IsTableOpen(table)) {
        owner_ = SlotOf(table).lock();
        // Must come before the tag is selected below, or the saved tag would be this view's own.
        borrowed_.emplace(*owner_, *this);
    } else {
        owner_ = Open(table);
    }
    X4INIT_WORK(*this, *owner_, filter ? std::move(filter) : KeepLiveRecords);
    D4TAG_SELECT(*this, D4TAG(*this, table.name));
}

TableView::Walk TableView::begin() const {
    X4TOP(*this);
    return Walk(*this);
}

bool IsTableOpen(const SharedTable& table) {
    const std::shared_ptr<OwnedTable> open = SlotOf(table).lock();
    return open && *open;
}

} // namespace kv
