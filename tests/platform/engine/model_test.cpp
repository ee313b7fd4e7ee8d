/*
 * Replays seeded random edits on a table through two handles, and checks the engine against a
 * plain container that is told the same edits. Before it picks a handle, a step releases the
 * records held so far, so that neither handle blocks the other. A last test fills and empties a
 * unique index in rounds and watches the size of its file.
 */
#include "tests/platform/engine/fixture.h"

#include "platform/system/files.h"

#include <map>
#include <random>
#include <set>

namespace kv::test {
namespace {

using Model = std::set<std::pair<std::string, RecordNumber>>;

TEST_F(EngineTest, RandomRunAgreesWithAModel) {
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto anyName = [&] {
        // Only 26 * 10 names exist, so many records share one. std::string compares bytes as
        // unsigned, so 0xE4 sorts after 'a' to 'i', and the index has to agree.
        return std::string{char('A' + below(26)), char(below(2) != 0 ? 'a' + below(9) : 0xE4)};
    };

    // Two handles take turns, so that each must notice what the other did to the tree.
    const OwnedTable first = create();
    const OwnedTable second = open();
    Model model;
    for (int step = 0; step < 12000; ++step) {
        D4RELEASE_RECORDS(settings);
        const FilterCursor view = live(step / 7 % 2 == 0 ? first : second);
        // Growing steps add half the time and delete about a quarter; shrinking ones add one time
        // in ten and delete nearly half. The phase turns every 3000 steps.
        const bool growing = step / 3000 % 2 == 0;
        const std::string name = anyName();
        if (model.empty() || below(10) < (growing ? 5 : 1)) {
            ASSERT_TRUE(add(view, name));
            model.emplace(name, D4RECNO(view));
            continue;
        }

        // Record 0 sorts before any real record, so this finds the first of several equal names,
        // as the seek must.
        auto expected = model.lower_bound({name, 0});
        const EngineResult found = X4SEEK(view, name);
        ASSERT_EQ(found, expected == model.end() ? R4EOF : expected->first == name ? R4SUCCESS : R4AFTER);
        // Capped so that the iterator cannot pass begin(). From the end, one step back is the last
        // entry, for the cursor as for the iterator.
        const int back = std::min<int>(below(12), std::distance(model.begin(), expected));
        X4SKIP(view, -back);
        std::advance(expected, -back);
        if (expected == model.end())
            continue;
        ASSERT_EQ(D4RECNO(view), expected->second) << "step " << step;

        const RecordNumber record = expected->second;
        model.erase(expected);
        if (below(2) == 0) {
            D4DELETE(view);
        } else {
            F4ASSIGN(view[Name], name);
            model.emplace(name, record);
        }
        ASSERT_EQ(D4FLUSH_ALL(view), R4SUCCESS);
    }

    D4RELEASE_RECORDS(settings);
    const OwnedTable reopened = open();
    Model stored;
    for (D4TOP(reopened); !D4EOF(reopened); D4SKIP(reopened))
        stored.emplace(nameOf(reopened), D4RECNO(reopened));
    EXPECT_EQ(stored, model);
}

// A unique index lists one live record of each key, whichever handle added, changed, deleted or packed.
TEST_F(EngineTest, RandomRunWithRepeatedKeysKeepsEveryKeyOfAUniqueIndex) {
    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto anyKey = [&] { return std::string(1, char('A' + below(5))); };

    const OwnedTable first = create("NAME", true);
    const OwnedTable second = open();
    std::map<RecordNumber, std::string> keyOf; // The live records and their keys.
    int count = 0;
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        D4RELEASE_RECORDS(settings);
        const TableHandle& table = below(2) == 0 ? first : second;
        const int action = keyOf.empty() ? 0 : below(20);
        if (action < 8) {
            const std::string key = anyKey();
            ASSERT_TRUE(add(table, key));
            keyOf[++count] = key;
        } else if (action == 19) {
            D4UNLOCK(&table == &first ? second : first); // Packing needs the table to itself.
            ASSERT_EQ(D4PACK(table), R4SUCCESS);
            // Packing drops the deleted records and numbers the rest from 1 in their old order:
            // live records 2 and 5 become 1 and 2.
            std::map<RecordNumber, std::string> packed;
            for (const auto& [record, key] : keyOf)
                packed[static_cast<RecordNumber>(packed.size()) + 1] = key;
            keyOf = std::move(packed);
            count = static_cast<int>(keyOf.size());
        } else {
            auto chosen = std::next(keyOf.begin(), below(keyOf.size()));
            ASSERT_EQ(D4GO(table, chosen->first), R4SUCCESS);
            if (action < 14) {
                D4DELETE(table);
                keyOf.erase(chosen);
            } else {
                chosen->second = anyKey();
                F4ASSIGN(table[Name], chosen->second);
            }
            ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
        }
        std::set<std::string> keys;
        for (const auto& [record, key] : keyOf)
            keys.insert(key);
        for (const std::string& key : keys) {
            const FilterCursor view = live(table);
            ASSERT_EQ(X4SEEK(view, key), R4SUCCESS) << key;
            ASSERT_EQ(keyOf[D4RECNO(view)], key);
        }
    }
    expectEveryLiveKeyListed();
}

TEST_F(EngineTest, FreedIndexPagesAreUsedAgain) {
    // Deleted records keep their keys, but a unique index lists one record of many with the same key.
    const OwnedTable table = create("NAME", true);
    add(table, "gone");
    std::vector<std::size_t> sizes;
    for (int round = 0; round < 3; ++round) {
        // 7919 shares no factor with 1000, so the 300 keys all differ and come scattered: 0, 919,
        // 838, 757.
        for (int number = 0; number < 300; ++number)
            add(table, std::to_string(number * 7919 % 1000));
        for (RecordNumber record = 1; D4GO(table, record) == R4SUCCESS; ++record)
            F4ASSIGN(table[Name], "gone");
        sizes.push_back(ReadFile("PEOPLE.DXT").value_or("").size());
    }
    // The first size shows that the keys filled many pages. Equal sizes then mean that later
    // rounds used freed pages, though the table gained 300 records each time.
    EXPECT_GT(sizes[0], 30 * 1024U);
    EXPECT_THAT(sizes, testing::Each(sizes[0]));
}

} // namespace
} // namespace kv::test
