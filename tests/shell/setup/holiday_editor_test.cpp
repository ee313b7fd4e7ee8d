/*
 * Drives the holiday and event editor by keyboard and compares its list with the rows left in the
 * table. The tests reach it through the setup panel, add entries with one helper and read the
 * table back with another. Some entries are stored directly beforehand, because the dialog's short
 * dates cannot express their century.
 */
#include "planner/model/day_events.h"
#include "resources/time_planner.h"
#include "tests/support/desk/desk.h"

namespace kv::test {
namespace {

using namespace SETEVNT;
using testing::ElementsAre;

class HolidayEditor : public DeskTest {
protected:
    void openEditor() {
        open(CMD_SETUP);
        press("E");
    }
    void insert(const std::string& date, const std::string& description) {
        press("Alt+I");
        fill(Date, date);
        fill(Description, description);
        press("Return");
    }
    static std::vector<std::string> stored() {
        return TableRows(EventTable, {AEHFILE::Eh_Date, AEHFILE::Eh_Desc, AEHFILE::Eh_Ind});
    }
};

// The list being shown decides the kind: Christmas replaces Yule as a second holiday for 12/25,
// while Party, entered after Alt+E, is an event and stands beside it.
TEST_F(HolidayEditor, KeepsOneEntryOfEachKindForADate) {
    openEditor();
    insert("12/25/27", "Yule");
    insert("1/1/27", "* New Year");
    insert("12/25/27", "* Christmas");
    screenshot("holidays");
    EXPECT_THAT(rows(Entries), ElementsAre("* New Year", "* Christmas"));
    EXPECT_EQ(ListSelection((*this)[Entries]), 1);

    press("Alt+E");
    insert("12/25/27", "Party");
    EXPECT_THAT(rows(Entries), ElementsAre("Party"));
    EXPECT_THAT(stored(), ElementsAre("01012027|* New Year|H", "12252027|* Christmas|H", "12252027|Party|E"));
}

// The field shows two digits of the year, and 90 read afresh would become 2090. An edit of the
// text alone must therefore keep 1990, while a new date adds a second entry.
TEST_F(HolidayEditor, AChangedTextKeepsItsCenturyAndAChangedDateKeepsTheOldEntry) {
    ASSERT_TRUE(planner::StoreDayEntry("19900101", HolidayKind, "* New Yaer"));
    openEditor();
    press("Space");
    screenshot("holidays-editing");
    fill(Description, "* New Year");
    press("Return");
    doubleClickRow(Entries, 0);
    fill(Date, "1/2/27");
    press("Return");
    EXPECT_THAT(stored(), ElementsAre("01011990|* New Year|H", "01022027|* New Year|H"));
}

TEST_F(HolidayEditor, RefusesBlanksAbandonsOnCancelAndDeletesFromTheEnd) {
    ASSERT_TRUE(planner::StoreDayEntry("20270101", HolidayKind, "First"));
    ASSERT_TRUE(planner::StoreDayEntry("20270202", HolidayKind, "Second"));
    openEditor();
    insert("3/3/27", " ");
    EXPECT_EQ(dismiss(), "Caution: Can't add blank");
    press("Esc");
    EXPECT_EQ(focusedId(), Entries);

    // Deleting the last row moves the selection up to First, so the next delete needs no arrow
    // key.
    press("Down Alt+D Return");
    EXPECT_EQ(ListSelectedText((*this)[Entries]), "First");
    press("Alt+D Return Alt+D");
    EXPECT_EQ(dismiss(), "Caution: No selection for delete");
    press("Esc");
    EXPECT_FALSE(IsTableOpen(EventTable));
    EXPECT_THAT(stored(), testing::IsEmpty());
}

} // namespace
} // namespace kv::test
