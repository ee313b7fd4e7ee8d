/*
 * Writes the cards of a view to a file in one of two formats. ExportCards opens the view and hands
 * it to one of two writers, both of which walk it with VisitCards. The text writer gathers
 * everything in memory before it touches the disk, while the table writer fills a draft and
 * renames it at the end. Both tell a failure of the table from a failure of the file.
 */
#include "contacts/model/card_export.h"

#include "contacts/model/us_address.h"
#include "platform/system/charset.h"
#include "platform/system/files.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/fields.h"
#include "shell/support/text.h"

namespace kv::contacts {
namespace {

// The order is the order of the columns in the new table, and WriteExportRecord numbers its values
// by it.
constexpr CARD::Field ExportedFields[] = {CARD::Name,      CARD::Co_Name, CARD::O_Addr1,
                                          CARD::O_Addr2,   CARD::O_Addr3, CARD::O_Addr4,
                                          CARD::Ref_Title, CARD::Desig,   CARD::Greet};

/// Where a table grows until it is complete.
constexpr std::string_view DraftTable = "$EXPORT.TMP";

/// With the comma that follows it.
std::string QuoteSdfValue(std::string_view value) {
    return '"' + TrimRight(value) + "\",";
}

// Turns the last comma into the CR that ends the line, so {"Ann", "Oak"} becomes "Ann","Oak" and
// CR. There must be at least one value, since an empty line has no last character.
std::string QuoteSdfValues(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values)
        line += QuoteSdfValue(value);
    line.back() = '\r';
    return line;
}

// Names and order must match the values of BuildSdfLine: ten columns in the US layout, eight
// otherwise.
std::string BuildSdfHeader() {
    if (IsUsLayout())
        return QuoteSdfValues({"Name", "Title", "Company", "Address 1", "Address 2", "City", "State", "Zip",
                               "Country", "Greetings"});
    return QuoteSdfValues(
        {"Name", "Title", "Company", "Address 1", "Address 2", "Address 3", "Address 4", "Greetings"});
}

std::string BuildSdfLine(const CardRecord& card) {
    // The form of address shares the first column with the name, as in "Dr. Ann Oak"; the Title
    // column takes the designation.
    const std::string person = card.Ref_Title.empty() ? card.Name : card.Ref_Title + " " + card.Name;
    std::vector<std::string> values = {person, card.Desig, card.Co_Name, card.O_Addr1, card.O_Addr2};
    if (IsUsLayout()) {
        const UsAddress address = SplitUsAddress(card.O_Addr3, card.O_Addr4);
        values.insert(values.end(), {address.city, address.state, address.zip, address.country});
    } else {
        values.insert(values.end(), {card.O_Addr3, card.O_Addr4});
    }
    values.push_back(card.Greet);
    return QuoteSdfValues(values);
}

ExportResult ExportCardsAsSdf(const TableView& cards, const std::string& path) {
    std::string text = BuildSdfHeader();
    const bool read = VisitCards(cards, [&] {
        text += BuildSdfLine(LoadCardRecord(cards));
        return true;
    });
    // A walk that broke off ends here, before the file is opened, so half a list never replaces an
    // older export.
    if (!read)
        return ExportResult::TableFailed;
    return WriteFile(path, text) ? ExportResult::Written : ExportResult::FileFailed;
}

bool WriteExportRecord(const TableView& cards, const TableHandle& table) {
    std::vector<FieldValue> values;
    // The size is taken before the value is added, so the nine fields get the numbers 1 to 9.
    // These are positions in the new table, not in the card table.
    for (const CARD::Field field : ExportedFields)
        values.push_back({static_cast<int>(values.size()) + 1, F4STR(cards[field])});
    return WriteFields(table, WriteMode::Append, values);
}

bool WriteDraftTable(const TableView& cards) {
    const TableLayout cardLayout = LayoutOf(CardTable(DefaultBookName));
    std::vector<FieldInfo> fields;
    // Fields count from 1 and the layout's vector from 0. The columns take their widths from the
    // card table, so the values fit uncut.
    for (const CARD::Field field : ExportedFields)
        fields.push_back(cardLayout.fields[field - 1]);
    // The table is held by this function alone and is let go on return, before ExportCardsAsDbf
    // renames or removes its file.
    const OwnedTable table = D4CREATE(CodeBaseSettings, DraftTable, fields);
    return table && VisitCards(cards, [&] { return WriteExportRecord(cards, table); });
}

ExportResult ExportCardsAsDbf(const TableView& cards, const std::string& path) {
    const bool drafted = WriteDraftTable(cards);
    if (drafted && RenameFile(DataPath(DraftTable), path))
        return ExportResult::Written;
    // Reached when the draft is incomplete and also when it could not be renamed; neither may
    // leave it behind.
    RemoveFile(DataPath(DraftTable));
    return drafted ? ExportResult::FileFailed : ExportResult::TableFailed;
}

} // namespace

std::optional<std::string> MakeExportFileName(std::string_view typed, ExportFormat format) {
    const std::string_view extension = format == ExportFormat::Dbf ? ".DBF" : ".SDF";
    std::string name = UpperCase(TrimRight(typed));
    // "friends" becomes "FRIENDS.DBF" and "friends.dbf" gets no second extension, but "list.txt"
    // becomes "LIST.TXT.DBF", which must then pass as a file name.
    if (!name.ends_with(extension))
        name += extension;
    return IsValidFileName(name) ? std::optional(name) : std::nullopt;
}

ExportResult ExportCards(const CardSource& source, ExportFormat format, const std::string& fileName) {
    const TableView cards = ViewCards(source);
    return format == ExportFormat::Dbf ? ExportCardsAsDbf(cards, DataPath(fileName))
                                       : ExportCardsAsSdf(cards, DataPath(fileName));
}

} // namespace kv::contacts
