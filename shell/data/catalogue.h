// The layout of every lasting table, and making a table from its layout.
#pragma once

#include "shell/data/tables.h"

#include <string>
#include <vector>

namespace kv {

struct TableLayout {
    std::vector<FieldInfo> fields;
    /// The expression of the table's one tag; empty for a table without an index.
    std::string key;
    bool unique = false;
};

struct CatalogueEntry {
    SharedTable table;
    TableLayout layout;
};

/// Every table of a new installation. The default address book stands for all card files.
const std::vector<CatalogueEntry>& TableCatalogue();
/// Knows any card file too. A table that is not in the catalogue has no fields.
TableLayout LayoutOf(const SharedTable& table);
/// The one tag, named like the table, or none.
std::vector<TagInfo> TagsOf(const SharedTable& table, const TableLayout& layout);

/// Makes the table, which must not be open, in place of any other of that name. An indexed table gets its
/// placeholder record.
[[nodiscard]] bool CreateTable(const SharedTable& table, const TableLayout& layout);
[[nodiscard]] bool CreateCatalogueTable(const SharedTable& table);

/// Gives a table without any record its placeholder, blank and deleted. Any other goes to its first record.
bool AddDeletedBlankIfEmpty(const TableHandle& table);

} // namespace kv
