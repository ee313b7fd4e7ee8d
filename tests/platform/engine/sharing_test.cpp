// Two copies of the program on one table, and code that runs from inside the engine's hooks.
#include "tests/platform/engine/fixture.h"

#include "platform/system/charset.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {
namespace {

// Two handles under separate settings play two copies of the program within one process, and
// startCopy() adds real ones. The default hook counts a wait and gives up at once, so a blocked
// call fails instead of hanging. A test that wants the wait to succeed puts in a hook that makes
// the other handle let go.
class EngineSharing : public EngineTest {
protected:
    EngineSharing() {
        settings.waitForLock = [this] {
            ++waits;
            return false;
        };
        otherSettings = settings;
        mine = createWith({"a", "b", "c"});
        other = D4OPEN(otherSettings, "PEOPLE");
    }

    /// The child has none of this process's handles, and ends with the action's answer.
    pid_t startCopy(const std::function<bool(const TableHandle&)>& action) {
        const pid_t child = fork();
        if (child == 0) {
            D4CLOSE(mine);
            D4CLOSE(other);
            // sched_yield() returns 0, so the hook answers true and the child tries again for as
            // long as it takes.
            settings.waitForLock = [] { return sched_yield() == 0; };
            // _exit() never returns, so the opened table's destructor does not run: an action has
            // to write out its own edits.
            _exit(action(open()) && errors.empty() ? 0 : 1);
        }
        return child;
    }

    static int statusOf(pid_t child) {
        int status = -1;
        // WUNTRACED also reports a child that has merely stopped. If the wait fails, the status
        // stays -1, which no test takes for success.
        waitpid(child, &status, WUNTRACED);
        return status;
    }

    EngineSettings otherSettings;
    OwnedTable mine;
    OwnedTable other;
    int waits = 0;
};

TEST_F(EngineSharing, ALockedRecordIsWaitedForAndThenReadAfresh) {
    D4GO(other, 2);
    F4ASSIGN(other[Name], "changed");
    EXPECT_EQ(D4GO(mine, 1), R4SUCCESS);
    EXPECT_EQ(D4SKIP(mine), R4ERROR);
    EXPECT_TRUE(D4EOF(mine));
    EXPECT_EQ(waits, 1);

    // Moving the other handle away writes its change and frees the record. The answer true then
    // makes the waiting call try again, and it must read the new name.
    settings.waitForLock = [&] { return D4GO_EOF(other) == R4EOF; };
    EXPECT_THAT(listing(mine), ElementsAre("a:a", "c:c", "changed:b"));
}

TEST_F(EngineSharing, ChangesToManyRecordsWaitForALockedOneWithoutTheWritersLock) {
    D4GO(other, 2);
    F4ASSIGN(other[Name], "changed");
    // The other handle can write only while this one holds no writer's lock.
    settings.waitForLock = [&] { return ++waits, D4GO_EOF(other) == R4EOF; };
    const std::vector<FieldChange> changes = {
        {1, Name, "x"}, {1, Number, "1"}, {2, Number, " 2"}, {3, Name, "w"}};
    EXPECT_EQ(D4CHANGE_FIELDS(mine, changes), R4SUCCESS);
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(D4EOF(mine));
    // Record 2 has both the name written during the wait and its new number, so the change went
    // into the record as read after the wait.
    EXPECT_THAT(listing(other), ElementsAre("changed:b", "w:c", "x:a"));
    D4GO(other, 2);
    EXPECT_EQ(F4INT(other[Number]), 2);

    // A record deleted meanwhile ends the changes there.
    D4GO(other, 1);
    D4DELETE(other);
    D4GO_EOF(other);
    // The changes go in the order given: record 3 becomes "v", record 1 is deleted, and record 2
    // after it keeps its name.
    EXPECT_EQ(D4CHANGE_FIELDS(mine, std::vector<FieldChange>{{3, Name, "v"}, {1, Name, "y"}, {2, Name, "u"}}),
              R4ENTRY);
    EXPECT_THAT(listing(other), ElementsAre("changed:b", "v:c"));
}

TEST_F(EngineSharing, LocksHoldAgainstAnotherProcessAndDieWithIt) {
    const pid_t child = startCopy([](const TableHandle& table) { return D4GO(table, 2) + raise(SIGSTOP); });
    ASSERT_TRUE(WIFSTOPPED(statusOf(child)));
    EXPECT_TRUE(D4USED_ELSEWHERE(mine));
    EXPECT_EQ(D4GO(mine, 2), R4ERROR);
    EXPECT_EQ(D4ZAP(mine, 1, 1), R4ERROR);
    EXPECT_EQ(waits, 2);

    kill(child, SIGKILL);
    // Waits until the killed child is gone, since its locks last until the kernel has closed its
    // files.
    statusOf(child);
    EXPECT_FALSE(D4USED_ELSEWHERE(mine));
    EXPECT_EQ(D4GO(mine, 2), R4SUCCESS);
    EXPECT_EQ(D4ZAP(mine, 1, 1), R4SUCCESS);
}

TEST_F(EngineSharing, ProcessesThatAppendCountAndRewriteAtOnceLoseNothing) {
    constexpr int Each = 300;
    const auto work = [](char copy, const TableHandle& table) {
        bool worked = true;
        for (int number = 0; number < Each; ++number) {
            const std::string name = Format("%d%c", number, copy);
            worked &= add(table, name, 0, name) && X4SEEK(live(table), "a") == R4SUCCESS;
            // Adding one to what was read loses no count only if the record stays locked from the
            // seek to the unlock. Three copies of 300 rounds must make 900.
            F4ASSIGN_INT(table[Number], F4INT(table[Number]) + 1);
            worked &= D4UNLOCK(table) == R4SUCCESS;
            if (number % 40 == 0)
                worked &=
                    D4MEMO_COMPRESS(table) == R4SUCCESS && I4CREATE(table, "PEOPLE", {{{"PEOPLE", "NAME"}}});
        }
        return worked;
    };
    std::vector<pid_t> children;
    Rows expected = listing(mine);
    // The children never give up waiting, and this process waits for them, so a lock kept here
    // could hang them all.
    D4UNLOCK(mine);
    for (const char copy : {'x', 'y', 'z'}) {
        children.push_back(startCopy([&](const TableHandle& table) { return work(copy, table); }));
        for (int number = 0; number < Each; ++number)
            expected.push_back(Format("%d%c:%d%c", number, copy, number, copy));
    }
    for (const pid_t child : children)
        EXPECT_EQ(statusOf(child), 0);

    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(mine), expected);
    D4GO(mine, 1);
    EXPECT_EQ(F4INT(mine[Number]), 3 * Each);
}

TEST_F(EngineSharing, ACopySeesWhatAnotherPackedAndReindexed) {
    D4GO(other, 1);
    D4DELETE(other);
    D4GO_EOF(other);
    EXPECT_THAT(listing(mine), ElementsAre("b:b", "c:c"));
    EXPECT_EQ(D4PACK(other), R4ERROR) << "record numbers may be remembered";

    // Plays the other copy letting go of the table: once it has unlocked, the pack is tried again
    // and succeeds.
    otherSettings.waitForLock = [&] { return D4UNLOCK(mine) == R4SUCCESS; };
    ASSERT_EQ(D4PACK(other), R4SUCCESS);
    ASSERT_EQ(D4MEMO_COMPRESS(other), R4SUCCESS);
    EXPECT_EQ(D4RECCOUNT(mine), 2);
    ASSERT_TRUE(I4CREATE(other, "PEOPLE", tags));
    ASSERT_TRUE(add(mine, "a", 0, "again"));
    D4GO_EOF(mine);
    EXPECT_THAT(listing(other), ElementsAre("a:again", "b:b", "c:c"));
}

TEST_F(EngineSharing, AReleasedRecordIsLockedAndReadAgainBeforeItChanges) {
    D4GO(mine, 1);
    D4RELEASE_RECORDS(settings);
    D4GO(other, 1);
    F4ASSIGN(other[Name], "z");
    D4GO_EOF(other);
    // The assignment has to lock the record and read it again first. With the old buffer, writing
    // the number would also put back the name "a" over "z".
    F4ASSIGN_INT(mine[Number], 5);
    D4SKIP(mine);
    EXPECT_EQ(nameOf(mine), "b");

    D4RELEASE_RECORDS(settings);
    D4GO(other, 2);
    // The other handle now holds record 2 and the hook gives up, so the edit is refused and the
    // record stays "b".
    F4ASSIGN(mine[Name], "given up");
    EXPECT_EQ(D4FLUSH_ALL(mine), R4ERROR);
    EXPECT_THAT(listing(other), ElementsAre("b:b", "c:c", "z:a"));
}

TEST_F(EngineSharing, AnEditNeverLandsInATableThatTookThePlaceOfItsOwn) {
    for (const bool released : {false, true}) {
        D4GO(mine, 1);
        if (released)
            D4RELEASE_RECORDS(settings);
        add(D4CREATE(otherSettings, "PEOPLE", PeopleFields, tags), "new");
        // A second try must fail as well: the first error must not let the edit through to the new
        // table.
        for (int attempt = 0; attempt < 2; ++attempt) {
            F4ASSIGN_INT(mine[Number], 5);
            EXPECT_EQ(D4FLUSH_ALL(mine), R4ERROR);
        }
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("replaced")));
        D4TOP(mine);
        EXPECT_EQ(nameOf(mine) + F4STR(mine[Number]), "new     0");
    }
}

TEST_F(EngineSharing, APainterInsideAHookDisturbsNoEdit) {
    const auto paint = [&] {
        D4TAG_SELECT(mine, {});
        EXPECT_EQ(listing(mine).size(), 3U) << "half a record was written";
        D4TOP(mine);
    };
    settings.reportError = [&](const std::string&) { paint(); };
    settings.waitForLock = [&] { return paint(), false; };
    // Its added record stays locked, which makes D4TOP below wait and so run the painter from the
    // waiting hook.
    const OwnedTable holder = D4CREATE(otherSettings, "SECOND", PeopleFields);
    add(holder, "locked");

    D4APPEND_BLANK(mine);
    F4ASSIGN(mine[Name], "aa");
    // Ten digits do not fit the field, so the error hook paints while the appended record is still
    // unwritten, and the painter must count three records.
    EXPECT_EQ(F4ASSIGN_DOUBLE(mine[Number], 1e9), R4ERROR);
    settings.autoOpen = false;
    EXPECT_EQ(D4TOP(D4OPEN(settings, "SECOND")), R4ERROR);
    M4ASSIGN(mine[Note], "whole");
    EXPECT_EQ(D4FLUSH_ALL(mine), R4SUCCESS);
    EXPECT_THAT(listing(mine), ElementsAre("a:a", "aa:whole", "b:b", "c:c"));
}

TEST_F(EngineSharing, AnEditSetAsideDoesNotOverwriteALaterOne) {
    D4GO(mine, 1);
    F4ASSIGN(mine[Name], "mine");
    // Inside the hook, leaving the record does not write the pending name but sets it aside. The
    // other handle can then change the record, so the later flush must fail rather than undo
    // "theirs".
    settings.reportError = [&](const std::string&) {
        D4GO_EOF(mine);
        D4GO(other, 1);
        M4ASSIGN(other[Note], "theirs");
        D4GO_EOF(other);
    };
    D4OPEN(settings, "MISSING");
    EXPECT_EQ(D4FLUSH_ALL(mine), R4ERROR);
    EXPECT_THAT(listing(mine), ElementsAre("a:theirs", "b:b", "c:c"));
}

TEST_F(EngineSharing, ATableMayBeClosedWhileItWaits) {
    D4GO(other, 1);
    const FilterCursor view = live(mine);
    // Answers true although the table is now closed, so the waiting call must notice that itself
    // instead of trying again.
    settings.waitForLock = [&] { return mine = {}, true; };
    EXPECT_EQ(X4TOP(view), R4ERROR);
    EXPECT_TRUE(D4EOF(view));
}

TEST_F(EngineSharing, AMoveToTheRecordAlreadyCurrentReadsItAgainAfterWritingAnyChange) {
    D4GO(mine, 1);
    D4RELEASE_RECORDS(settings);
    D4GO(other, 1);
    F4ASSIGN(other[Name], "theirs");
    M4ASSIGN(other[Note], "their note");
    D4GO_EOF(other);
    ASSERT_EQ(nameOf(mine), "a");
    EXPECT_EQ(D4GO(mine, 1), R4SUCCESS);
    EXPECT_EQ(nameOf(mine) + ":" + M4STR(mine[Note]), "theirs:their note");

    // This time the handle has a change of its own, which must be written before the record is
    // read again, or the move would lose it.
    F4ASSIGN(mine[Name], "mine");
    EXPECT_EQ(D4GO(mine, 1), R4SUCCESS);
    EXPECT_EQ(nameOf(mine), "mine");
    D4GO_EOF(mine);
    EXPECT_THAT(listing(other), ElementsAre("b:b", "c:c", "mine:their note"));
}

} // namespace
} // namespace kv::test
