/*
 * Checks how phone calls are stored, changed, moved, marked done and deleted in the phone list
 * table. The calls are addressed by the record number that SaveCall returns. Where 0 goes in as
 * the record, a new call is made; where 0 comes out, nothing was saved.
 */
#include "contacts/model/calls.h"

#include "shell/data/reminder_flags.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::contacts {
namespace {

using testing::ElementsAre;

class Calls : public testing::Test {
protected:
    RecordNumber add(const std::string& person, const std::string& time,
                     const std::string& date = "20270310") {
        return SaveCall(calls, 0, {.person = person, .number = "5550142", .date = date, .time = time});
    }
    static std::vector<std::string> rows() {
        return test::TableRows(PhoneListTable, {PHONLIST::Tstr, PHONLIST::Ttime, PHONLIST::Tflg});
    }

    test::Installation installation;
    // Declared after the installation, so the view is built once that exists and is destroyed
    // before it.
    const TableView calls{PhoneListTable};
};

TEST_F(Calls, AChangeLandsInItsOwnRecordAndOpensTheCallAgain) {
    const RecordNumber ann = add("Ann", "03:00P");
    ASSERT_TRUE(MarkCallDone(calls, ann));
    add("Bob", "09:00A");

    const PhoneRecord changed = {"Anne",         "Acme",     "CARD",  "Order", "555-0199",
                                 "Two\r\nlines", "20270310", "Buyer", ""};
    // Saving over a done call keeps its record number and clears the done flag. The new version
    // has no time, which puts it ahead of Bob's 09:00A.
    EXPECT_EQ(SaveCall(calls, ann, changed), ann);
    EXPECT_EQ(ReadPhoneRecord(calls, ann), changed);
    EXPECT_THAT(rows(), ElementsAre("Anne||", "Bob|09:00A|"));
}

TEST_F(Calls, AMovedCallTakesItsNewPlaceInTheDay) {
    const RecordNumber ann = add("Ann", "08:00A");
    add("Bob", "01:00P");
    add("Cy", "11:00A");
    ASSERT_TRUE(MoveCallTo(calls, ann, "20270310", "12:30P"));
    // The order follows the time of day, not the text: compared as strings, "01:00P" would come
    // before "11:00A".
    EXPECT_THAT(rows(), ElementsAre("Cy|11:00A|", "Ann|12:30P|", "Bob|01:00P|"));
}

TEST_F(Calls, ADoneOrDeletedCallIsNotLeftWithTheClock) {
    const RecordNumber ann = add("Ann", "10:00A");
    add("Bob", "10:00A", "20270311");
    // Set by hand to pose as a finished scan; marking a call done must reset it, and so must
    // deleting one.
    CallScanValid = true;
    ASSERT_TRUE(MarkCallDone(calls, ann));
    EXPECT_FALSE(CallScanValid);
    // A done call still counts for its day until it is deleted. Bob's call on the 11th does not
    // count for the 10th.
    EXPECT_TRUE(HasCallsOn("20270310"));

    CallScanValid = true;
    ASSERT_TRUE(DeleteCall(calls, ann));
    EXPECT_FALSE(CallScanValid);
    EXPECT_FALSE(HasCallsOn("20270310"));
}

TEST_F(Calls, AChangeToACallThatHasGoneIsRefused) {
    const RecordNumber ann = add("Ann", "10:00A");
    ASSERT_TRUE(DeleteCall(calls, ann));
    EXPECT_EQ(SaveCall(calls, ann, {.person = "Anne"}), 0);
    EXPECT_EQ(installation.takeErrors().size(), 1U);
    EXPECT_THAT(rows(), ElementsAre());
}

} // namespace
} // namespace kv::contacts
