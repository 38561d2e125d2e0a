/*
 * Loads preferences from a SQLite database and writes batches of changes back, keeping damaged
 * files apart from unusable ones. PreferencesFile::open() lets a Connection check the file, read
 * it and prepare its writes; helpers report trouble by throwing OpenFailure, whose damaged flag
 * picks between moving the file aside and reading it without writing. After opening, errors travel
 * as SQLite result codes instead: write() stops at the first one and commit() rolls back and logs
 * it. The checks must come before the first write, and statements must be finalized before their
 * connection closes.
 */
#include "engine/prefs/PreferencesFile.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

// Each value keeps its own type (STRICT table, ANY column); ints stay within the range of int.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL CHECK ("
    "typeof(value) IN ('real', 'text') OR "
    "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))) "
    "STRICT, WITHOUT ROWID";

// Thrown while opening. A damaged file holds something other than sound preferences and is
// moved aside; any other failure (no access, I/O error, locked) leaves the file alone.
struct OpenFailure {
    // Decides what PreferencesFile::open() does next: true renames the file and starts a new one,
    // false tries to read it in place. Setting it for a passing error such as a lock would discard
    // good preferences.
    bool damaged;
    std::string reason;
};

bool isDamage(int code) {
    // Connections are opened with extended result codes, which carry detail above the low byte.
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void fail(sqlite3* db, int code, std::string_view step) {
    // The message is copied into the exception here because unwinding closes the connection that
    // owns it. Without a handle the text comes from the code alone.
    throw OpenFailure{isDamage(code),
                      fmt::format("{}: {}", step, db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement prepare(sqlite3* db, const char* sql, std::string_view step) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    // Takes ownership before the result is checked, so both ways out finalize the statement; after
    // a failed prepare the pointer is null and there is nothing to finalize.
    Statement owned(statement);
    if (rc != SQLITE_OK) {
        fail(db, rc, step);
    }
    return owned;
}

// For constant SQL only; anything that carries a key or a value is bound to a statement.
void execute(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        fail(db, rc, sql);
    }
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    // sqlite3_column_bytes comes after sqlite3_column_text so that it counts the UTF-8 form just
    // produced. Using the byte count keeps text with embedded zeros whole. The view points into
    // the statement and ends with its next step, reset or finalize, so callers that keep the text
    // copy it.
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// Steps a statement that must yield one row and returns its first column as text.
std::string singleText(sqlite3* db, const char* sql, std::string_view step) {
    Statement statement = prepare(db, sql, step);
    int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) {
        // SQLITE_DONE means the statement ran but gave no row. That is a failure here, so it is
        // turned into an error code.
        fail(db, rc == SQLITE_DONE ? SQLITE_ERROR : rc, step);
    }
    return std::string(columnText(statement.get(), 0));
}

// synchronous=FULL: every commit waits until the write-ahead log is on disk, so a save that
// returned true survives power loss too; NORMAL would only survive a crash of the process.
// Saves are few (level changes, purchases), so the extra sync per save costs nothing visible.
void useWriteAheadLog(sqlite3* db) {
    std::string mode =
        singleText(db, "PRAGMA journal_mode = WAL", "switching to the write-ahead log");
    if (mode != "wal") {
        throw OpenFailure{false, fmt::format("no write-ahead log on this file system (journal "
                                             "mode {})",
                                             mode)};
    }
    execute(db, "PRAGMA synchronous = FULL");
}

void checkIntegrity(sqlite3* db) {
    // The argument 1 stops the check at the first problem, so one row is enough: "ok" or a
    // description, whose line breaks are flattened to keep the log entry on one line.
    std::string result = singleText(db, "PRAGMA quick_check(1)", "checking the file");
    if (result != "ok") {
        std::replace(result.begin(), result.end(), '\n', ' ');
        throw OpenFailure{true, "integrity check: " + result};
    }
}

void createSchema(sqlite3* db) {
    // Table and version are committed together, so a crash in between leaves a new file. A table
    // with version 0 would be judged damaged by isNewFile() at the next start. If a step throws,
    // closing the connection rolls the transaction back.
    execute(db, "BEGIN IMMEDIATE");
    execute(db, kCreateTable);
    execute(db, fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
    execute(db, "COMMIT");
}

// True for a new file (no tables, version 0); anything else must have our schema exactly.
bool isNewFile(sqlite3* db) {
    int version = std::stoi(singleText(db, "PRAGMA user_version", "reading the schema version"));
    Statement tables = prepare(db, "SELECT name, sql FROM sqlite_schema", "reading the schema");
    std::vector<std::pair<std::string, std::string>> entries;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
        entries.emplace_back(columnText(tables.get(), 0), columnText(tables.get(), 1));
    }
    if (rc != SQLITE_DONE) {
        fail(db, rc, "reading the schema");
    }
    if (version == 0 && entries.empty()) {
        return true;
    }
    // SQLite keeps the text of the CREATE TABLE statement, and this compares it character for
    // character. Even a change of spacing in kCreateTable therefore makes existing files count as
    // damaged and be moved aside. WITHOUT ROWID stores the primary key in the table itself, so no
    // automatic index adds a second entry.
    if (entries.size() != 1 || entries[0].first != "preferences" ||
        entries[0].second != kCreateTable) {
        throw OpenFailure{true, "the tables are not those of a preferences file"};
    }
    if (version != kSchemaVersion) {
        throw OpenFailure{true,
                          fmt::format("schema version {}, expected {}", version, kSchemaVersion)};
    }
    return false;
}

PreferenceValue readValue(sqlite3_stmt* row, const std::string& key) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(row, 1);
            // SQLite integers have 64 bits. 2147483648, one above INT_MAX, leaves the switch and
            // is reported as damage instead of wrapping to a negative int.
            if (value >= INT_MIN && value <= INT_MAX) {
                return static_cast<int>(value);
            }
            break;
        }
        case SQLITE_FLOAT:
            // bindValue() widened a float to double, which is exact, so narrowing it back gives
            // the same float.
            return static_cast<float>(sqlite3_column_double(row, 1));
        case SQLITE_TEXT:
            return std::string(columnText(row, 1));
    }
    throw OpenFailure{true,
                      fmt::format("the value of key '{}' is not an int, float or string", key)};
}

void readValues(sqlite3* db, PreferenceMap& values) {
    Statement rows = prepare(db, "SELECT key, value FROM preferences", "reading the values");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // The key is copied before the value is read because readValue() names it in its error and
        // the row's text is gone after the next step.
        std::string key(columnText(rows.get(), 0));
        PreferenceValue value = readValue(rows.get(), key);
        values.insert_or_assign(std::move(key), std::move(value));
    }
    // The loop also ends on an error. Without this check a read that broke off halfway would pass
    // for a complete set of preferences.
    if (rc != SQLITE_DONE) {
        fail(db, rc, "reading the values");
    }
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive
    // until the statement has run. Here it belongs to the PreferenceChanges being committed. An
    // empty std::string still has a non-null data(), so it is bound as empty text and not as NULL,
    // which the columns refuse.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, index, *number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, index, *number);
    }
    return bindText(statement, index, std::get<std::string>(value));
}

// Runs a statement that yields no rows and readies it for the next use.
int run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    // A reset is needed before new values can be bound, after a failed step too. It does not clear
    // the old bindings, whose pointers may be stale by then, so store() and erase() bind their
    // parameters again before each run.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // Gives 16 characters plus the terminator: eight digits of date, T, six digits of time, Z.
    // Fixed width makes the names sort by time, and without colons they suit more file systems.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path asideName(const std::filesystem::path& path) {
    std::string base = path.string() + ".corrupt-" + utcStamp();
    std::string name = base;
    // The stamp counts whole seconds, so a second damaged file within the same second gets "-2", a
    // third "-3". A leftover "-wal" also makes a name taken, since SQLite would pair that log with
    // the renamed file.
    for (int n = 2; std::filesystem::exists(name) || std::filesystem::exists(name + "-wal"); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// Renames the file, then its -wal and -shm companions, keeping them a pair SQLite can open.
std::error_code renameWithCompanions(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    for (const char* companion : kCompanions) {
        std::filesystem::path source = from.string() + companion;
        // A missing companion is normal and leaves the error clear. Once a rename has failed, the
        // remaining ones are skipped and that first error is returned.
        if (!error && std::filesystem::exists(source, error)) {
            std::filesystem::rename(source, to.string() + companion, error);
        }
    }
    return error;
}

bool moveAside(const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path aside;
    std::error_code error;
    try {
        aside = asideName(path);
        error = renameWithCompanions(path, aside);
    } catch (const std::filesystem::filesystem_error& failure) {
        error = failure.code();
    }
    if (error) {
        Log::error(
            fmt::format("Preferences file {} is damaged ({}) and could not be moved aside "
                        "({}); using defaults, preferences will not be saved",
                        path.string(), reason, error.message()));
        return false;
    }
    Log::error(fmt::format("Preferences file {} is damaged ({}); moved it to {} and using defaults",
                           path.string(), reason, aside.string()));
    return true;
}

// "file:" URI of a path, for opening with URI options; characters URIs reserve are escaped.
std::string fileUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    // The path is made absolute so that the URI has a leading slash after "file:". Bytes are read
    // as unsigned so that UTF-8 bytes above 0x7e take the escaping branch. "/a b#1" becomes
    // "file:/a%20b%231"; unescaped, '#' or '?' would cut the path short.
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
            uri += fmt::format("%{:02X}", c);
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

}  // namespace

// Owns the handle and the prepared writes. After openReadOnly() the three statements stay null, so
// store(), erase() and clear may be used only after open().
struct PreferencesFile::Connection {
    sqlite3* db = nullptr;
    Statement upsert;
    Statement remove;
    Statement clear;

    ~Connection() {
        // Members are destroyed after this body has run, which would be too late: sqlite3_close
        // refuses to close a connection that still has unfinalized statements.
        upsert.reset();
        remove.reset();
        clear.reset();
        sqlite3_close(db);
    }

    void open(const std::filesystem::path& path, PreferenceMap& values) {
        int rc = sqlite3_open_v2(path.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                                 nullptr);
        // SQLite usually supplies a handle even when opening fails. It is used for the error text
        // and then closed by the destructor as the exception unwinds.
        if (rc != SQLITE_OK) {
            fail(db, rc, "opening");
        }
        // SQLite may fall back to read-only access when write access is denied and still report
        // success. Throwing an undamaged failure here sends PreferencesFile::open() on to
        // openReadOnly().
        if (sqlite3_db_readonly(db, "main") == 1) {
            throw OpenFailure{false, "the file cannot be written"};
        }
        // Set before the first statement, so that a lock held by another process is waited for up
        // to 2 seconds instead of failing at once.
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Until the file is known to be sound, closing must not checkpoint the log into it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Only reads until the file is known to be ours: a foreign file is moved aside as it was.
        checkIntegrity(db);
        bool isNew = isNewFile(db);
        if (!isNew) {
            readValues(db, values);
        }
        useWriteAheadLog(db);
        if (isNew) {
            createSchema(db);
        }
        // Prepared last because preparing looks up the table, which in a new file exists only
        // after createSchema().
        upsert = prepare(db,
                         "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                         "preparing the writes");
        remove = prepare(db, "DELETE FROM preferences WHERE key = ?1", "preparing the writes");
        clear = prepare(db, "DELETE FROM preferences", "preparing the writes");
        // The file has passed its checks and the setup is complete, so closing may again fold the
        // log into it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    /// Reads the values of a sound file without writing anything to it or beside it. When no
    /// shared-memory index can be made beside it (a read-only folder), the file is read as it
    /// stands, without its write-ahead log.
    void openReadOnly(const std::filesystem::path& path, PreferenceMap& values) {
        // The first pass reads the database together with its log. The second, with immutable=1,
        // skips locks and the log, so it may miss commits not yet checkpointed; it is therefore
        // the fallback.
        for (const char* options : {"?mode=ro", "?mode=ro&immutable=1"}) {
            sqlite3_close(db);
            db = nullptr;
            int rc = sqlite3_open_v2((fileUri(path) + options).c_str(), &db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE,
                                     nullptr);
            if (rc != SQLITE_OK) {
                fail(db, rc, "opening to read");
            }
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            try {
                checkIntegrity(db);
                if (!isNewFile(db)) {
                    readValues(db, values);
                }
                return;
            } catch (const OpenFailure& failure) {
                int code = sqlite3_extended_errcode(db) & 0xff;
                // SQLITE_CANTOPEN and SQLITE_READONLY are the codes that lead on to the next
                // option. Damage, a lock or an I/O error is thrown to the caller at once.
                if (failure.damaged || (code != SQLITE_CANTOPEN && code != SQLITE_READONLY)) {
                    throw;
                }
                // Drops rows read before the failure, so the next pass starts from an empty map.
                values.clear();
            }
        }
        // Reached when the immutable pass, too, ended in one of the two codes above.
        fail(db, SQLITE_CANTOPEN, "opening to read");
    }

    int store(std::string_view key, const PreferenceValue& value) {
        // Parameter 1 is the key and 2 the value. A failed bind is returned without running the
        // statement, which would otherwise write with an old or missing parameter.
        int rc = bindText(upsert.get(), 1, key);
        if (rc == SQLITE_OK) {
            rc = bindValue(upsert.get(), 2, value);
        }
        return rc == SQLITE_OK ? run(upsert.get()) : rc;
    }

    int erase(std::string_view key) {
        int rc = bindText(remove.get(), 1, key);
        return rc == SQLITE_OK ? run(remove.get()) : rc;
    }
};

std::unique_ptr<PreferencesFile> PreferencesFile::open(const std::filesystem::path& path,
                                                       PreferenceMap& values) {
    bool movedAside = false;
    while (true) {
        try {
            // Declared inside the try block so that a throw destroys it, and thereby closes the
            // file, before the handler runs.
            auto connection = std::make_unique<Connection>();
            connection->open(path, values);
            return std::unique_ptr<PreferencesFile>(
                new PreferencesFile(path, std::move(connection)));
        } catch (const OpenFailure& failure) {
            // The connection is closed by now, so the file may be renamed.
            values.clear();
            // One move per call bounds the loop: the second round normally finds no file and
            // creates one. If that round reports damage as well, the code falls through to the
            // error log and returns null.
            if (failure.damaged && !movedAside) {
                if (!moveAside(path, failure.reason)) {
                    return nullptr;
                }
                movedAside = true;
                continue;
            }
            std::error_code error;
            // A path that is missing or is a folder has nothing to read, so it goes straight to
            // the log. The error_code overload keeps a failed lookup from throwing out of the
            // handler.
            if (!failure.damaged && std::filesystem::is_regular_file(path, error)) {
                return openReadOnly(path, values, failure.reason);
            }
            Log::error(
                fmt::format("Cannot use the preferences file {} ({}); preferences will "
                            "not be saved",
                            path.string(), failure.reason));
            return nullptr;
        }
    }
}

std::unique_ptr<PreferencesFile> PreferencesFile::openReadOnly(const std::filesystem::path& path,
                                                               PreferenceMap& values,
                                                               const std::string& why) {
    try {
        auto connection = std::make_unique<Connection>();
        connection->openReadOnly(path, values);
        Log::error(
            fmt::format("The preferences file {} can only be read ({}); using its saved values, "
                        "changes will not be saved",
                        path.string(), why));
        auto file =
            std::unique_ptr<PreferencesFile>(new PreferencesFile(path, std::move(connection)));
        // This text is what makes readOnly() true, so it must not be empty. Each OpenFailure
        // raised in opening carries a worded reason, which satisfies that.
        file->readOnlyReason_ = why;
        return file;
    } catch (const OpenFailure& failure) {
        values.clear();
        Log::error(
            fmt::format("Cannot use the preferences file {} ({}; reading it: {}); preferences will "
                        "not be saved, the file is left as it is",
                        path.string(), why, failure.reason));
        return nullptr;
    }
}

PreferencesFile::PreferencesFile(std::filesystem::path path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

// Defined here, where Connection is a complete type, because the unique_ptr has to delete it.
PreferencesFile::~PreferencesFile() = default;

bool PreferencesFile::commit(const PreferenceChanges& changes) {
    // Must come first: a read-only connection has no prepared statements for write() to run.
    if (readOnly()) {
        Log::error(
            fmt::format("Could not save the preferences to {} ({}); the file keeps its "
                        "earlier values",
                        path_.string(), readOnlyReason_));
        return false;
    }
    int rc = write(changes);
    if (rc == SQLITE_OK) {
        return true;
    }
    // Copied before the rollback, whose own result would replace the message.
    std::string reason = sqlite3_errmsg(connection_->db);
    // Autocommit is off while a transaction is open. It is on when BEGIN itself failed or SQLite
    // has already rolled back, and then there is nothing to undo.
    if (!sqlite3_get_autocommit(connection_->db)) {
        sqlite3_exec(connection_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Log::error(
        fmt::format("Could not save the preferences to {} ({}); the file keeps its earlier "
                    "values",
                    path_.string(), reason));
    return false;
}

// Returns the first failing code and leaves the transaction open for commit() to roll back. The
// clear runs before the entries: with clearAll and an entry b = 2, the table ends up holding b
// alone, whereas the other order would lose it.
int PreferencesFile::write(const PreferenceChanges& changes) {
    Connection& connection = *connection_;
    int rc = sqlite3_exec(connection.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && changes.clearAll) {
        rc = run(connection.clear.get());
    }
    for (auto entry = changes.entries.begin(); rc == SQLITE_OK && entry != changes.entries.end();
         ++entry) {
        rc = entry->second ? connection.store(entry->first, *entry->second)
                           : connection.erase(entry->first);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(connection.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    return rc;
}

}  // namespace engine
