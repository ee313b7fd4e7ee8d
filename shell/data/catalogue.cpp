/*
 * Describes the fields and index key of each shared table and creates tables from these
 * descriptions. LayoutOf finds a layout by table name, TagsOf turns its key into an index tag, and
 * CreateTable hands both to CodeBase. An indexed table then gets a deleted blank record if it is
 * empty. The layouts set what is created on disk, so a changed name, length or key no longer
 * matches tables that already exist.
 */
#include "shell/data/catalogue.h"

#include "platform/system/charset.h"
#include "shell/data/directory.h"

namespace kv {
namespace {

constexpr bool Unique = true;

FieldInfo Text(const char* name, int length) {
    return {name, 'C', length};
}

// The length counts the decimal point and the decimals too: 10 with 5 decimals leaves 4 places
// before the point, a minus sign included.
FieldInfo Number(const char* name, int length, int decimals = 0) {
    return {name, 'N', length, decimals};
}

// Eight characters hold a date as CCYYMMDD.
FieldInfo Date(const char* name) {
    return {name, 'D', 8};
}

// The record itself holds only a 10-character reference; the text lies in the separate memo file.
FieldInfo Memo(const char* name) {
    return {name, 'M', 10};
}

// No key is given, so TagsOf answers no tags and CreateTable adds no placeholder record.
TableLayout ParameterLayout() {
    return {{Text("Day_Begin", 6),   Text("Day_End", 6),     Number("Slot_Min", 2),  Number("Day_Off_1", 1),
             Number("Day_Off_2", 1), Date("Sched_Date"),     Text("Reserved_1", 1),  Date("Reorg_Date"),
             Text("Password", 6),    Text("Reserved_2", 1),  Text("Reserved_3", 1),  Text("Book", 6),
             Number("Days_Kept", 3), Text("Birthdays", 1),   Text("Other_Tel", 1),   Text("Currency", 10),
             Number("Port", 1),      Text("Dial_Mode", 1),   Number("Time_Out", 2),  Number("Modem", 1),
             Text("Pbx_Prefix", 3),  Text("Area_Code", 3),   Number("Run_State", 1), Number("City_1", 3),
             Number("City_2", 3),    Number("City_3", 3),    Number("City_4", 3),    Number("Home_City", 3),
             Text("Reserved_4", 1),  Text("Letter_Cmd", 35), Text("Margin", 1),      Text("Ld_Prefix", 1),
             Text("Int_Prefix", 2),  Text("Inst_Type", 1)}};
}

// Used for the default card file in the catalogue and, through LayoutOf, for every other table
// whose name passes IsCardFileName.
TableLayout CardLayout() {
    return {{Text("Name", 35), Text("Co_Name", 35), Text("O_Addr1", 35), Text("O_Addr2", 35),
             Text("O_Addr3", 35), Text("O_Addr4", 35), Text("O_Telno", 35), Text("O_RTelno", 15),
             Text("O_Fax", 15), Text("O_Telex", 35), Memo("N_Pad"), Text("Ref_Title", 6), Text("Desig", 35),
             Text("Greet", 15), Date("Br_date"), Date("An_date"), Text("Mflg", 1)},
            "NAME"};
}

// One layout for both lists, Now and Later, so that their records have the same fields.
TableLayout ToDoLayout() {
    return {{Number("Sr_No", 3), Memo("Tdstr"), Text("Sflg", 6), Date("Ddate"), Text("thead", 35),
             Text("Priority", 1)},
            "SR_NO"};
}

TableLayout DialListLayout() {
    return {{Text("Name", 20), Text("Phone", 12)}, "NAME"};
}

} // namespace

const std::vector<CatalogueEntry>& TableCatalogue() {
    // Built at the first call and kept for the life of the program, so references to its entries
    // stay valid. A layout without a key gets no index. Unique marks keys that may occur once: in
    // AppointTable that is one record for a date and time, while RepeatTable may repeat its key.
    // DTOS writes a date as CCYYMMDD, so the key of PhoneListTable sorts by year, month and day,
    // and then by TTMINDEX.
    static const std::vector<CatalogueEntry> catalogue = {
        {ConversionTable,
         {{Text("Conv_Type", 10), Text("Order", 1), Text("Unit_1", 10), Text("Unit_2", 10),
           Number("Factor_12", 10, 5), Number("Factor_21", 10, 5)},
          "CONV_TYPE + UNIT_1 + UNIT_2",
          Unique}},
        {CardTable(DefaultBookName), CardLayout()},
        {EventTable, {{Text("Eh_Date", 8), Text("Eh_Desc", 20), Text("Eh_Ind", 1)}, "EH_DATE"}},
        {RepeatTable,
         {{Date("Rapp_Date"), Text("Rapp_Time", 6), Text("Rapp_Desc", 35), Text("Rapp_Flg", 1),
           Text("Rapp_Cat", 1)},
          "RAPP_TIME + RAPP_FLG"}},
        {ReminderDayTable,
         {{Date("App_Date"), Text("App_Time", 6), Text("App_Desc", 35), Text("App_Flg", 1)},
          "DTOC(APP_DATE) + APP_TIME",
          Unique}},
        {AppointTable,
         {{Date("App_Date"), Text("App_Time", 6), Text("App_Desc", 35), Text("App_Flg", 1),
           Text("App_Cat", 1), Memo("App_Note")},
          "DTOC(APP_DATE) + APP_TIME",
          Unique}},
        {FollowUpTable,
         {{Text("Find", 1), Text("Fdesc", 35), Memo("Fnote"), Date("Fdate"), Text("Fflg", 1)},
          "FIND + FDESC"}},
        {PhoneListTable,
         {{Text("Tstr", 35), Text("Co_Name", 35), Text("Card_File", 8), Text("Tres", 25), Text("Tflg", 1),
           Text("Tno", 35), Text("Tfax", 15), Memo("Tnote"), Date("Tdate"), Text("Tdesign", 35),
           Text("Ttime", 6), Text("Ttmindex", 6)},
          "DTOS(TDATE) + TTMINDEX"}},
        {DialCodeTable(DialList::StoredNumbers), DialListLayout()},
        {DialCodeTable(DialList::LongDistanceCodes), DialListLayout()},
        {ToDoTable(ToDoList::Now), ToDoLayout()},
        {ToDoTable(ToDoList::Later), ToDoLayout()},
        {PopRunTable, {{Text("hot_fld_1", 80), Text("hot_fld_2", 20)}, "HOT_FLD_2"}},

        {CallReasonTable, {{Text("Reason", 25)}}},
        {ToDoStatusTable, {{Text("sstat", 6)}}},
        {WorldTimeTable,
         {{Text("City", 15), Text("Country", 15), Number("Hh", 3), Number("Mm", 2), Number("Diff_Pn", 2),
           Text("Period", 1), Text("Lcl_Ind", 1)}}},
        {LabelTable, {{Text("Form_Name", 35), Number("Height", 4), Number("Column_2", 4)}}},
        {ParameterTable, ParameterLayout()},
    };
    return catalogue;
}

TableLayout LayoutOf(const SharedTable& table) {
    // Asked before the search, because the catalogue lists only the default card file while others
    // may exist under names of their own.
    if (IsCardFileName(table.name))
        return CardLayout();
    for (const CatalogueEntry& entry : TableCatalogue()) {
        if (EqualsNoCase(entry.table.name, table.name))
            return entry.layout;
    }
    // A table that is neither a card file nor in the catalogue gets an empty layout, without
    // fields or key.
    return {};
}

std::vector<TagInfo> TagsOf(const SharedTable& table, const TableLayout& layout) {
    if (layout.key.empty())
        return {};
    // The single tag bears the table's own name, so code that selects a tag by name must use that.
    return {{table.name, layout.key, layout.unique}};
}

bool CreateTable(const SharedTable& table, const TableLayout& layout) {
    const OwnedTable created = D4CREATE(CodeBaseSettings, table.name, layout.fields, TagsOf(table, layout));
    // The placeholder is tried only if the table was created and has a key; a failure to add it
    // makes the whole call answer false.
    return created && (layout.key.empty() || AddDeletedBlankIfEmpty(created));
}

bool CreateCatalogueTable(const SharedTable& table) {
    return CreateTable(table, LayoutOf(table));
}

bool AddDeletedBlankIfEmpty(const TableHandle& table) {
    // An index lists no deleted record, so only the count tells whether the placeholder is there.
    if (D4RECCOUNT(table) != 0)
        return D4TOP(table) != R4ERROR;
    // The order is needed: the append makes the new record the current one, the delete marks that
    // record, and the flush writes both changes. The first step that fails ends the chain with
    // false.
    return D4APPEND_BLANK(table) == R4SUCCESS && D4DELETE(table) == R4SUCCESS &&
           D4FLUSH_ALL(table) == R4SUCCESS;
}

} // namespace kv
