// Cost of 1,000 preference writes plus one save, against the same 1,000 writes done as one raw
// SQLite transaction (prepared statement, same table, WAL with synchronous=FULL, same folder),
// measured alternately in the same run. Counter "ratio" = preferences / raw.

#include "engine/prefs/Preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Both the number of keys and the distance between the values of successive rounds.
constexpr int kWrites = 1000;

using Clock = std::chrono::steady_clock;

// The baseline: a plain SQLite file with the same table and durability settings.
class RawStore {
public:
    explicit RawStore(const std::filesystem::path& path) {
        sqlite3_open(path.c_str(), &db_);
        // With these settings each commit waits for the log to be synced to disk, and that wait is
        // part of the measured time.
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr,
                     nullptr);
        // There is no IF NOT EXISTS: the file is expected to be new, as it is in a freshly made
        // folder. The table must exist before the statement below is prepared, because SQLite
        // compiles it against the schema.
        sqlite3_exec(db_,
                     "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL "
                     "CHECK (typeof(value) IN ('real', 'text') OR (typeof(value) = 'integer' AND "
                     "value BETWEEN -2147483648 AND 2147483647))) STRICT, WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        // Round one inserts the rows; later rounds find the keys present and update them.
        sqlite3_prepare_v2(db_,
                           "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~RawStore() {
        // The statement has to go first: sqlite3_close refuses to close a connection that still
        // has unfinalized statements.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }

    bool write(const std::vector<std::string>& keys, int base) {
        // IMMEDIATE takes the write lock here instead of at the first write. The loop stops at the
        // first failed step, and COMMIT runs only if every step succeeded.
        bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (size_t i = 0; ok && i < keys.size(); ++i) {
            // SQLITE_STATIC makes SQLite use the string's bytes without copying them, so the keys
            // must stay unchanged until the step is done.
            sqlite3_bind_text(upsert_, 1, keys[i].data(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 2, base + static_cast<int>(i));
            ok = sqlite3_step(upsert_) == SQLITE_DONE;
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(upsert_);
        }
        return ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// Writes the same values as RawStore::write for the same base; the result reports only whether the
// save succeeded.
bool writeAndSave(engine::Preferences& prefs, const std::vector<std::string>& keys, int base) {
    for (size_t i = 0; i < keys.size(); ++i) {
        prefs.setInt(keys[i], base + static_cast<int>(i));
    }
    return prefs.save();
}

void BM_ThousandWritesAndSaveAgainstRawTransaction(benchmark::State& state) {
    // mkdtemp replaces the six X characters in place, so it needs a writable, named string.
    std::string folderName = (std::filesystem::temp_directory_path() / "posegame-bench-XXXXXX");
    std::filesystem::path folder = mkdtemp(folderName.data());
    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i) {
        // Built before the loop, so formatting the keys is in neither time.
        keys.push_back(fmt::format("Item_{}", i));
    }
    double prefsSeconds = 0;
    double rawSeconds = 0;
    {
        // Both stores live in this inner block, so they are closed before the folder is removed.
        engine::Preferences prefs(folder / "prefs");
        RawStore raw(folder / "raw.db");
        int round = 0;
        for (auto _ : state) {
            // Round 1 writes 1000 to 1999 and round 2 writes 2000 to 2999, so every key gets a new
            // value each round and no write repeats what is stored.
            int base = ++round * kWrites;
            // Alternate which goes first so neither gains from the other's cache state.
            for (int turn = 0; turn < 2; ++turn) {
                // In round 1 turn 0 is raw and turn 1 is preferences; in round 2 it is the
                // reverse.
                bool prefsTurn = (turn == 0) == (round % 2 == 0);
                auto start = Clock::now();
                bool ok = prefsTurn ? writeAndSave(prefs, keys, base) : raw.write(keys, base);
                double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                (prefsTurn ? prefsSeconds : rawSeconds) += seconds;
                if (!ok) {
                    state.SkipWithError("a write failed");
                }
            }
        }
    }
    std::filesystem::remove_all(folder);
    double iterations = static_cast<double>(state.iterations());
    // Milliseconds for a whole round of 1,000 writes and its save, not for a single write.
    state.counters["prefs_ms"] = prefsSeconds * 1e3 / iterations;
    state.counters["raw_ms"] = rawSeconds * 1e3 / iterations;
    state.counters["ratio"] = prefsSeconds / rawSeconds;
}
BENCHMARK(BM_ThousandWritesAndSaveAgainstRawTransaction)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
