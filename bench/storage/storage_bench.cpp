// The table engine beside SQLite (WAL mode, synchronous off, one transaction a row), on one large card file.
#include "bench/support/target.h"
#include "platform/engine/engine.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "tests/support/machine.h"

#include <sqlite3.h>

#include <random>

namespace kv::bench {
namespace {

using benchmark::State;

constexpr int CardCount = 100'000;
constexpr int TextsInACard = 10;
constexpr int TextWidth = 35;
constexpr int DeletedEvery = 10;

std::string NameOf(int card) {
    // The product wraps at 32 bits, and since the factor is odd, different cards get different
    // names. Cards 0, 1 and 2 give 00000000, 9E3779B1 and 3C6EF362, so the names reach the index
    // in scattered order, and in the same one on each run.
    return Format("%08X, Alex", card * 2654435761U);
}

// Its 33 characters fit into TextWidth.
constexpr std::string_view OtherText = "1200 Harbour View Road, Suite 400";

class EngineCards {
public:
    EngineCards() {
        std::vector<FieldInfo> fields;
        for (int text = 1; text <= TextsInACard; ++text)
            fields.push_back({Format("T%d", text), 'C', TextWidth});
        // Neither store puts anything into the note.
        fields.push_back({"NOTE", 'M', 10});
        // The tag on T1 is the counterpart of the SQLite index on t1.
        table_ = D4CREATE(settings_, "CARDS", fields, {{{"CARDS", "T1"}}});
        X4INIT_WORK(cursor_, table_, {});
    }

    bool append(const std::string& name) {
        D4APPEND_BLANK(table_);
        for (int text = 1; text <= TextsInACard; ++text)
            F4ASSIGN(table_[text], text == 1 ? name : OtherText);
        // Flushing after each card matches SQLite, which commits each insert by itself.
        return D4FLUSH_ALL(table_) == R4SUCCESS;
    }

    bool seek(const std::string& name) {
        // Reading a field beside the key makes the engine deliver the card's contents and not only
        // its place in the index.
        return X4SEEK(cursor_, name) == R4SUCCESS && !F4STR(table_[2]).empty();
    }

    int walk() {
        int count = 0;
        for (X4TOP(cursor_); !D4EOF(cursor_); X4SKIP(cursor_))
            count += F4STR(table_[2]).empty() ? 0 : 1;
        return count;
    }

    void deleteSome() {
        // Goes by record number, 10, 20, 30 and so on, until there is no such record. Of 100,000
        // cards, 10,000 are deleted.
        for (RecordNumber card = DeletedEvery; D4GO(table_, card) == R4SUCCESS; card += DeletedEvery)
            D4DELETE(table_);
    }

    bool pack() { return D4PACK(table_) == R4SUCCESS; }

private:
    // Declared first, so that the machine is there before the table is created and is destroyed
    // after the table and its cursor.
    test::Machine machine_;
    EngineSettings settings_;
    OwnedTable table_;
    FilterCursor cursor_;
};

class SqliteCards {
public:
    SqliteCards() {
        sqlite3_open(ToHostPath("CARDS.DB").c_str(), &database_);
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF;"
            "CREATE TABLE cards (t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, note);"
            "CREATE INDEX names ON cards (t1)");
        // Statements can be prepared only once the table they name exists. They are then reused,
        // so that parsing SQL is not part of each operation.
        insert_ = prepare("INSERT INTO cards VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)");
        seek_ = prepare("SELECT * FROM cards WHERE t1 >= ? ORDER BY t1 LIMIT 1");
        walk_ = prepare("SELECT * FROM cards ORDER BY t1");
    }

    ~SqliteCards() {
        // The statements go first, because sqlite3_close refuses to close a connection that still
        // has some. Finalizing a null statement does nothing.
        for (sqlite3_stmt* statement : {insert_, seek_, walk_})
            sqlite3_finalize(statement);
        sqlite3_close(database_);
    }

    bool append(const std::string& name) {
        for (int text = 1; text <= TextsInACard; ++text)
            bind(insert_, text, text == 1 ? name : OtherText);
        // No transaction is open, so the step commits the row itself. The reset makes the
        // statement ready for the next card's texts, which can't be bound while it is still
        // running.
        return sqlite3_step(insert_) == SQLITE_DONE && sqlite3_reset(insert_) == SQLITE_OK;
    }

    bool seek(const std::string& name) {
        bind(seek_, 1, name);
        return fetch(seek_) && sqlite3_reset(seek_) == SQLITE_OK;
    }

    int walk() {
        int count = 0;
        while (fetch(walk_))
            ++count;
        // Without the reset the statement would stay at its end instead of being ready for another
        // walk.
        sqlite3_reset(walk_);
        return count;
    }

    // The doubled sign comes out of Format as a single one, giving rowid % 10 = 0. Row ids start
    // at 1 here, so the same cards go as in the engine's table.
    void deleteSome() { run(Format("DELETE FROM cards WHERE rowid %% %d = 0", DeletedEvery)); }
    bool pack() { return run("VACUUM"); }

private:
    bool run(const std::string& sql) {
        return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
        return statement;
    }

    static void bind(sqlite3_stmt* statement, int number, std::string_view text) {
        // SQLITE_STATIC makes SQLite use the caller's characters without a copy, so they must stay
        // in place until the statement has been stepped. The names do, as they last until the end
        // of the call that binds and steps.
        sqlite3_bind_text(statement, number, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    static bool fetch(sqlite3_stmt* statement) {
        // Columns count from 0, although parameters count from 1. Column 1 is therefore t2, the
        // same text that the engine's side reads as table_[2].
        return sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 1) != nullptr;
    }

    test::Machine machine_;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* seek_ = nullptr;
    sqlite3_stmt* walk_ = nullptr;
};

void Require(State& state, bool worked) {
    if (!worked)
        state.SkipWithError("an operation failed");
}

template <typename Cards>
void Fill(State& state, Cards& cards, int count = CardCount) {
    for (int card = 0; card < count; ++card)
        Require(state, cards.append(NameOf(card)));
}

template <typename Cards>
void CompareWithSqlite(State& state, double limit, const std::string& operation) {
    // Only the engine has a target. The name put together here must be that of the registered
    // SQLite run, such as "Append<SqliteCards>".
    if constexpr (std::is_same_v<Cards, EngineCards>)
        RatioTarget(state, limit, operation + "<SqliteCards>");
}

template <typename Cards>
void Append(State& state) {
    // Each repetition calls the function again and so starts from an empty store. Within one call
    // a second iteration would append the same names once more, which is why BestOfThree allows
    // just one.
    Cards cards;
    for (auto _ : state)
        Fill(state, cards);
    CompareWithSqlite<Cards>(state, 1, "Append");
}

template <typename Cards>
void SeekAmong(State& state, int count) {
    Cards cards;
    Fill(state, cards, count);
    // The fixed seed makes both stores look for the same names in the same order.
    std::mt19937 random(1);
    for (auto _ : state) {
        // The number of seeks is the same whatever the size of the store, so the times for 1,000
        // and 100,000 cards can be compared directly.
        for (int seek = 0; seek < CardCount; ++seek)
            Require(state, cards.seek(NameOf(random() % count)));
    }
}

template <typename Cards>
void Seek(State& state) {
    SeekAmong<Cards>(state, CardCount);
    CompareWithSqlite<Cards>(state, 1, "Seek");
}

void SeekAmong1000(State& state) {
    SeekAmong<EngineCards>(state, 1000);
}

/// The logarithm of the size grows by two thirds; the rest is allowed for the processor's caches.
void SeekAmong100000(State& state) {
    SeekAmong<EngineCards>(state, CardCount);
    RatioTarget(state, 3, "SeekAmong1000");
}

template <typename Cards>
void Walk(State& state) {
    Cards cards;
    Fill(state, cards);
    // The count shows that the walk reached all the cards, so one that breaks off early does not
    // pass as fast.
    for (auto _ : state)
        Require(state, cards.walk() == CardCount);
    CompareWithSqlite<Cards>(state, 1.3, "Walk");
}

template <typename Cards>
void Pack(State& state) {
    Cards cards;
    Fill(state, cards);
    // The gaps are made once, before the timing. After the first pack there is nothing left to
    // remove, so more than one iteration would time something else.
    cards.deleteSome();
    for (auto _ : state)
        Require(state, cards.pack());
    CompareWithSqlite<Cards>(state, 1.5, "Pack");
}

constexpr int PurgedCards = 20'000;

OwnedTable CreatePurgeTable(EngineSettings& settings, bool unique) {
    const std::vector<FieldInfo> fields = {{"NAME", 'C', TextWidth}, {"TEXT", 'C', TextWidth}};
    // The last value of the tag decides whether its keys are unique. The two purges differ in
    // nothing else.
    return D4CREATE(settings, "PURGE", fields, {{{"PURGE", "NAME", unique}}});
}

void AddPurgeCards(State& state, const OwnedTable& table) {
    for (int card = 0; card < PurgedCards; ++card) {
        D4APPEND_BLANK(table);
        F4ASSIGN(table[1], NameOf(card));
        F4ASSIGN(table[2], OtherText);
        Require(state, D4FLUSH_ALL(table) == R4SUCCESS);
    }
}

/// Walking the table as the purge of old appointments does.
void DeleteEveryOther(State& state, const OwnedTable& table) {
    FilterCursor everyOther;
    bool goes = false;
    // The filter keeps its place in `goes`, which changes each time it is asked: the first card is
    // kept, the second skipped. This needs one question for each card.
    X4INIT_WORK(everyOther, table, [&](const TableHandle&) {
        goes = !goes;
        return goes ? FILTER_KEEP : FILTER_SKIP;
    });
    int deleted = 0;
    for (EngineResult moved = X4TOP(everyOther); moved == R4SUCCESS; moved = X4SKIP(everyOther))
        deleted += D4DELETE(everyOther) == R4SUCCESS ? 1 : 0;
    // Exactly 10,000 of the 20,000 cards must have been deleted, which would also show a filter
    // that was asked too often or too seldom.
    Require(state, D4FLUSH_ALL(table) == R4SUCCESS && deleted == PurgedCards / 2);
}

/// Deletes every other card of a table whose tag may be unique. A unique tag hands a deleted record's key on
/// to the next with it.
void Purge(State& state, bool unique) {
    test::Machine machine;
    EngineSettings settings;
    for (auto _ : state) {
        // Each round needs a full table, because the purge uses it up. Creating and filling it is
        // left out of the time.
        state.PauseTiming();
        const OwnedTable table = CreatePurgeTable(settings, unique);
        AddPurgeCards(state, table);
        state.ResumeTiming();
        DeleteEveryOther(state, table);
    }
}

void PurgeOrdinaryTag(State& state) {
    Purge(state, false);
}

void PurgeUniqueTag(State& state) {
    Purge(state, true);
    // The unique tag may cost twice as much as the ordinary one. The names all differ, so no
    // deleted key has another card to pass to.
    RatioTarget(state, 2, "PurgeOrdinaryTag");
}

void AppendThenDelete(State& state) {
    test::Machine machine;
    EngineSettings settings;
    // Here the filling is timed together with the deleting, and no target is set.
    for (auto _ : state) {
        const OwnedTable table = CreatePurgeTable(settings, false);
        AddPurgeCards(state, table);
        DeleteEveryOther(state, table);
    }
}

void BestOfThree(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Repetitions(3);
}

// In each pair the run that serves as the measure comes before the one whose target names it.
BENCHMARK(Append<SqliteCards>)->Apply(BestOfThree);
BENCHMARK(Append<EngineCards>)->Apply(BestOfThree);
BENCHMARK(Seek<SqliteCards>)->Apply(BestOfThree);
BENCHMARK(Seek<EngineCards>)->Apply(BestOfThree);
BENCHMARK(SeekAmong1000)->Apply(BestOfThree);
BENCHMARK(SeekAmong100000)->Apply(BestOfThree);
BENCHMARK(Walk<SqliteCards>)->Apply(BestOfThree);
BENCHMARK(Walk<EngineCards>)->Apply(BestOfThree);
BENCHMARK(PurgeOrdinaryTag)->Apply(BestOfThree);
BENCHMARK(PurgeUniqueTag)->Apply(BestOfThree);
BENCHMARK(AppendThenDelete)->Apply(BestOfThree);
// By the clock, because the engine waits for the disk here.
BENCHMARK(Pack<SqliteCards>)->Apply(BestOfThree)->UseRealTime();
BENCHMARK(Pack<EngineCards>)->Apply(BestOfThree)->UseRealTime();

} // namespace
} // namespace kv::bench
