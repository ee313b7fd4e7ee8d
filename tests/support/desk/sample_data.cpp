/*
 * Fills the address cards, the diary and the lists with made-up entries that cover full, sparse,
 * long and accented records. Most dates are counted from the program's today at the moment of the
 * call, so the clock has to be set before AddSampleData(), and the entries keep their distance
 * from that day.
 */
#include "tests/support/desk/sample_data.h"

#include "platform/system/charset.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "tests/planner/model/diary_fixture.h"
#include "tests/support/cards.h"

namespace kv::test {
namespace {

using namespace planner;

constexpr char Meeting = '1';
constexpr char Visit = '2';
constexpr char Personal = '4';
constexpr char Seminar = '7';
constexpr char Lunch = '8';

// Negative numbers lie in the past: Day(-1) is yesterday, Day(0) today.
std::string Day(int fromToday) {
    return AddDays(A4TODAY(), fromToday);
}

// Record is deduced from the writer alone; type_identity_t keeps the list out of it, so that
// callers can pass plain braces. Rows are appended in the order given, and a failed write is
// reported without stopping the rest.
template <typename Record>
void Add(bool (*write)(const Record&, const TableHandle&, WriteMode), const SharedTable& table,
         const std::vector<std::type_identity_t<Record>>& records) {
    for (const Record& record : records)
        EXPECT_TRUE(write(record, TableView(table), WriteMode::Append));
}

void AddAddresses() {
    // The one card here with every field given, next to the short ones below. Its dates are
    // written year first, unlike the holidays in AddDiary().
    AddCards("CARD", {{"Abbott, Miriam", "Abbott & Finch Surveyors", "14 Harbor Lane", "Suite 210",
                       "Port Alder       OR  97999", "USA", "503-555-0142", "503-555-0177", "503-555-0143",
                       "miriam@example.com", "Prefers calls before noon.", "Ms", "Senior Partner",
                       "Ms Abbott", "19710418", "19990612"}});
    std::vector<CardRecord> cards;
    for (const char* name :
         {"Achebe, Daniel", "Adler, Ruth", "Aguirre, Tomás", "Ahlström, Björn", "Akiyama, Noriko",
          "Albright, Henry", "Alvarez-Montgomery, Wilhelmina Rose", "Amato, Lucia", "Anand, Priya",
          "Archer, Colin", "Armitage, Joan", "Ashby, Peter", "Aubert, Céline", "Bell, Ann", "Dunn, Carl"})
        cards.push_back(
            {.Name = FromUtf8(name).value_or(""), .Co_Name = "Northgate Joinery", .O_Telno = "555-0100"});
    AddCards("CARD", cards);
    AddNamedCards("FAMILY", {"Aunt May"});
}

void AddDiary() {
    // Repeating entries start in the past so that their repetitions reach the present: the weekly
    // one from day -9 comes round on days -2 and 5.
    Enter(Day(-9), "08:30A", {"Team briefing", Weekly, Meeting});
    Enter(Day(-30), "05:00P", {"Choir", Monthly, Personal});
    Enter(Day(0), "10:30A",
          {"Harbor Lane site survey", NoRepeat, Visit, "Take the long tape.\r\nKey is at no. 12.", true});
    Enter(Day(0), "12:30P", {"Miriam Abbott, at the Quay", NoRepeat, Lunch});
    Enter(Day(0), "02:00P", {"Quarterly figures with Northgate JV", NoRepeat, Meeting, "Bring the draft."});
    Enter(Day(0), "04:30P", {"Dentist", NoRepeat, Personal});
    Enter(Day(-6), "02:00P", {"Planning office", NoRepeat, Visit, "", true});
    Enter(Day(1), "09:30A", {"Timber frames today", NoRepeat, Seminar, "", true});
    Enter(Day(2), "03:00P", {"Sign the Ashby contract", NoRepeat, Meeting});
    Enter(Day(3), "11:00A", {"Farmers' market"});
    Enter(Day(8), "01:00P", {"Roof inspection", NoRepeat, Visit, "", true});
    Enter(Day(14), "10:00A", {"Tender opening", NoRepeat, Meeting, "", true});
    // Fixed dates, month first: 03262027 is 26 March 2027. They do not move with today, so a view
    // shows them only when it covers those days.
    Add(WriteHolidayEventRecord, EventTable,
        {{"03262027", "Good Friday", HolidayKind},
         {"03292027", "Easter Monday", HolidayKind},
         {"03102027", "Building trades fair", EventKind},
         {"03202001", "*First of spring", EventKind}});
}

void AddLists() {
    // The days run from -3 to 6, so that the list has entries before, on and after today, in five
    // different states.
    Add(WriteToDoRecord, ToDoTable(ToDoList::Now),
        {{1, '1', "Include the roof and both gables.", "OPEN", Day(-1), "Send the estimate to Ashby"},
         {2, '1', "", "ACTIVE", Day(0), "Finish the Harbor Lane drawings"},
         {3, '2', "", "DONE", Day(-3), "Renew the van's insurance"},
         {4, '2', "Ask for forty lengths.", "WAIT", Day(0), "Order oak from Northgate Joinery JV"},
         {5, '3', "", "OPEN", Day(2), "Book the service for the plotter"},
         {6, '2', "", "HOLD", Day(5), "Update the price list"},
         {7, '3', "", "OPEN", Day(6), "File February's receipts"}});
    // Another table, whose numbering begins at 1 again.
    Add(WriteToDoRecord, ToDoTable(ToDoList::Later), {{1, '3', "", "OPEN", Day(40), "Repaint the office"}});
    Add(WriteFollowUpRecord, FollowUpTable,
        {{'0', "Ann Bell: references", "She promised two names.", Day(-2)},
         {'0', "Carl Dunn: apprenticeship for Maria", "Starts in May.", Day(12)},
         {'0', "Priya Anand"},
         {'1', "Harbor Lane permit", "Filed on the 1st.", Day(0)}});
    // Two calls fall on today and one on tomorrow, so a list for a single day has something to
    // leave out. Fields that are not named stay empty, such as the time of the last call.
    Add(WritePhoneRecord, PhoneListTable,
        {{"Abbott, Miriam", "Abbott & Finch Surveyors", "CARD", "Confirm lunch", "503-555-0142",
          "Table for two.", Day(0), "Senior Partner", "10:00A"},
         {.person = "Alvarez-Montgomery, Wilhelmina Rose",
          .reason = "Payment reminder, the 2nd",
          .number = "555-0161",
          .date = Day(0),
          .time = "03:15P"},
         {.person = "Dunn, Carl", .reason = "Delivery date", .number = "555-0100", .date = Day(1)}});
    Add(WriteDialCodeRecord, DialCodeTable(DialList::StoredNumbers),
        {{"Office", "555-0123"}, {"Taxi", "555-0199"}});
    Add(WriteDialCodeRecord, DialCodeTable(DialList::LongDistanceCodes), {{"Port Alder", "503"}});
}

} // namespace

void AddSampleData() {
    AddAddresses();
    AddDiary();
    AddLists();
}

} // namespace kv::test
