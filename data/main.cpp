// make_tables SOURCES OUTPUT: makes every table of the catalogue in the directory OUTPUT.
//
// A table's records come from SOURCES/<table>.rows, if there is such a file: UTF-8 text, one record a line,
// its fields in table order between "|". Fields left off at the end stay blank, and "#" begins a comment
// line.
#include "platform/system/charset.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace kv {
namespace {

using Row = std::vector<std::string>;

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "make_tables: " << message << '\n';
    std::exit(EXIT_FAILURE);
}

std::vector<Row> ReadRows(const std::filesystem::path& sources, const SharedTable& table) {
    std::vector<Row> rows;
    std::ifstream file(sources / (table.name + ".rows"));
    for (std::string line; std::getline(file, line);) {
        if (IsBlank(line) || line.starts_with('#'))
            continue;
        const std::optional<std::string> text = FromUtf8(line);
        if (!text)
            Fail("a character outside Windows-1252 in: " + line);
        std::istringstream cells(*text);
        rows.emplace_back();
        for (std::string cell; std::getline(cells, cell, '|');)
            rows.back().push_back(Trim(cell));
    }
    return rows;
}

/// Counted from 0 in the order in which the clocks list the cities.
int CityPosition(const std::string& city, const std::vector<Row>& cities) {
    if (std::none_of(cities.begin(), cities.end(), [&](const Row& row) { return row[0] == city; }))
        Fail("no city is called " + ToUtf8(city));
    const auto comesBefore = [&](const Row& row) { return UpperCase(row[0]) < UpperCase(city); };
    return static_cast<int>(std::count_if(cities.begin(), cities.end(), comesBefore));
}

/// The settings are written one a line, as a field's name and its value.
Row ParameterRow(const std::vector<Row>& settings, const std::vector<Row>& cities) {
    const std::vector<FieldInfo> fields = LayoutOf(ParameterTable).fields;
    Row row(fields.size());
    for (const Row& setting : settings) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const FieldInfo& info) { return info.name == setting[0]; });
        if (field == fields.end() || setting.size() != 2)
            Fail("not a setting and its value: " + ToUtf8(setting[0]));
        row[field - fields.begin()] = setting[1];
    }
    for (int field = KVPARAM::ClockCity1; field <= KVPARAM::HomeCity; ++field)
        row[field - 1] = std::to_string(CityPosition(row[field - 1], cities));
    row[KVPARAM::Password - 1] = NoPasswordCode();
    return row;
}

std::vector<FieldValue> ValuesOf(const Row& row, const std::vector<FieldInfo>& fields) {
    if (row.size() > fields.size())
        Fail("too many fields in the row of " + ToUtf8(row[0]));
    std::vector<FieldValue> values;
    for (std::size_t at = 0; at < row.size(); ++at) {
        if (std::ssize(row[at]) > fields[at].length)
            Fail(ToUtf8(row[at]) + " is too long for the field " + fields[at].name);
        values.push_back({static_cast<int>(at) + 1, row[at]});
        if (fields[at].type == 'N')
            values.back().value = LeadingDouble(row[at]);
    }
    return values;
}

void MakeTable(const CatalogueEntry& entry, const std::vector<Row>& rows) {
    const auto& [table, layout] = entry;
    const OwnedTable made = D4CREATE(CodeBaseSettings, table.name, layout.fields, TagsOf(table, layout));
    for (const Row& row : rows) {
        if (!WriteFields(made, WriteMode::Append, ValuesOf(row, layout.fields)))
            Fail("cannot write " + table.name);
    }
    if (table.indexed)
        AddDeletedBlankIfEmpty(made);
}

void MakeTables(const std::filesystem::path& sources, const std::filesystem::path& output) {
    // The output directory is all of drive C:, so no installation on this machine is read or touched.
    setenv("KORVANE_HOME", std::filesystem::absolute(output).c_str(), 1);
    SetDataDirectory("C:\\");
    CodeBaseSettings.reportError = Fail;
    for (const CatalogueEntry& entry : TableCatalogue()) {
        std::vector<Row> rows = ReadRows(sources, entry.table);
        if (entry.table.name == ParameterTable.name)
            rows = {ParameterRow(rows, ReadRows(sources, WorldTimeTable))};
        MakeTable(entry, rows);
    }
}

} // namespace
} // namespace kv

int main(int count, char** arguments) {
    if (count != 3)
        kv::Fail("usage: make_tables SOURCES OUTPUT");
    kv::MakeTables(arguments[1], arguments[2]);
}
