#include "engine/prefs/PreferencesFile.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace engine {
namespace {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void runSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A sound file holding `count` string values of about 200 bytes: several pages.
void writeSoundFile(const std::filesystem::path& folder, int count) {
    Preferences prefs(folder);
    for (int i = 0; i < count; ++i) {
        prefs.setString(fmt::format("key{}", i), std::string(200, 'a' + i % 26));
    }
    ASSERT_TRUE(prefs.save());
}

class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setConsoleEnabled(false); }
    void TearDown() override { Log::setConsoleEnabled(true); }

    std::filesystem::path file() const { return folder_.path() / Preferences::kFileName; }

    testing::TempFolder folder_;
};

// Turns the preferences file in `folder` into a damaged one.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path& folder, const std::filesystem::path& file)>
        damage;
    const char* reason;
};

TEST_F(PreferencesFileTest, DamagedFileIsMovedAsideAndDefaultsAreUsed) {
    const DamageCase cases[] = {
        {"garbage",
         [](const auto&, const auto& path) {
             writeBytes(path, std::string(5000, 'x') + "not prefs");
         },
         "checking the file: file is not a database"},
        {"other tables",
         [](const auto&, const auto& path) {
             runSql(path, "CREATE TABLE scores (name TEXT, points);");
         },
         "the tables are not those of a preferences file"},
        {"newer schema",
         [](const auto& folder, const auto& path) {
             writeSoundFile(folder, 3);
             runSql(path, "PRAGMA user_version = 2;");
         },
         "schema version 2, expected 1"},
        {"changed table",
         [](const auto&, const auto& path) {
             runSql(path,
                    "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
                    "PRAGMA user_version = 1;");
         },
         "the tables are not those of a preferences file"},
        {"torn",
         [](const auto& folder, const auto& path) {
             writeSoundFile(folder, 400);
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2 + 123);
         },
         "checking the file: database disk image is malformed"},
        {"scribbled page",
         [](const auto& folder, const auto& path) {
             writeSoundFile(folder, 400);
             std::string bytes = readBytes(path);
             for (size_t i = 3 * 4096 + 8; i < 4 * 4096; i += 7) {
                 bytes[i] = '\xAB';
             }
             writeBytes(path, bytes);
         },
         "integrity check: "},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        c.damage(folder_.path(), file());
        std::string damagedBytes = readBytes(file());

        LogCapture log;
        Preferences prefs(folder_.path());
        std::vector<std::string> errors = log.texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("Preferences file " + file().string() + " is damaged ("))
            << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];

        // Moved aside whole, under the name the log line gives; nothing else is left beside it.
        const std::string movedTo = "; moved it to ";
        size_t from = errors[0].find(movedTo);
        size_t to = errors[0].rfind(" and using defaults");
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << errors[0];
        std::filesystem::path aside =
            errors[0].substr(from + movedTo.size(), to - from - movedTo.size());
        EXPECT_EQ(aside.parent_path(), folder_.path());
        EXPECT_TRUE(aside.filename().string().starts_with("preferences.db.corrupt-")) << aside;
        EXPECT_TRUE(readBytes(aside) == damagedBytes);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            EXPECT_TRUE(entry.path().string().starts_with(aside.string()) ||
                        entry.path().string().starts_with(file().string() + "-") ||
                        entry.path() == file())
                << entry.path();
        }
        EXPECT_FALSE(prefs.hasKey("key1"));
        EXPECT_EQ(prefs.getInt("key1", 5), 5);

        // The fresh file works.
        prefs.setInt("LevelIndex", 4);
        EXPECT_TRUE(prefs.save());
        EXPECT_EQ(Preferences(folder_.path()).getInt("LevelIndex"), 4);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST_F(PreferencesFileTest, StoreWithoutUsableFolderReportsFailedSaves) {
    std::filesystem::path notAFolder = folder_.path() / "plain-file";
    writeBytes(notAFolder, "x");
    LogCapture log;
    Preferences prefs(notAFolder);
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.mentions("Cannot create the data folder " + notAFolder.string()));

    prefs.setInt("LevelIndex", 3);
    EXPECT_EQ(prefs.getInt("LevelIndex"), 3);
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_EQ(readBytes(notAFolder), "x");
}

TEST_F(PreferencesFileTest, FailedSaveKeepsTheWritesForTheNextSave) {
    Preferences prefs(folder_.path());
    prefs.setInt("CurrencyCount", 100);
    ASSERT_TRUE(prefs.save());

    // Another connection holds the write lock past the busy timeout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    prefs.setInt("CurrencyCount", 150);
    prefs.deleteAll();
    prefs.setInt("LevelIndex", 2);
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(log.mentions("Could not save the preferences to " + file().string()));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(Preferences(folder_.path()).getInt("CurrencyCount"), 100);
    EXPECT_TRUE(prefs.save());
    Preferences reopened(folder_.path());
    EXPECT_FALSE(reopened.hasKey("CurrencyCount"));
    EXPECT_EQ(reopened.getInt("LevelIndex"), 2);
}

// Runs `scenario` in a child process as a user without special rights (root drops to
// "nobody" there, since root may write any file); the child's failures come back as text.
// Returns false when the child could not become such a user.
bool runAsNormalUser(const std::function<std::string()>& scenario, std::string& failures) {
    int report[2];
    if (pipe(report) != 0) {
        return false;
    }
    pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(77);
        }
        std::string text = scenario();
        _exit(write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0
                                                                                              : 3);
    }
    close(report[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = read(report[0], buffer, sizeof buffer)) > 0) {
        failures.append(buffer, static_cast<size_t>(got));
    }
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        failures += fmt::format("the child ended with status {}", status);
    }
    return true;
}

TEST_F(PreferencesFileTest, ReadOnlyFileInReadOnlyFolderIsReadAndNeverWritten) {
    {
        Preferences prefs(folder_.path());
        prefs.setInt("LevelIndex", 7);
        prefs.setString("Name", "Ann");
        ASSERT_TRUE(prefs.save());
    }
    std::string before = readBytes(file());
    namespace fs = std::filesystem;
    fs::permissions(folder_.path().parent_path() / folder_.path().filename(),
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);

    std::string failures;
    bool ran = runAsNormalUser(
        [&] {
            std::string found;
            auto expect = [&](bool holds, const std::string& what) {
                if (!holds)
                    found += what + "\n";
            };
            LogCapture log;
            Preferences prefs(folder_.path());
            expect(prefs.getInt("LevelIndex") == 7, "the saved level was not read");
            expect(prefs.getString("Name") == "Ann", "the saved name was not read");
            expect(log.count(LogLevel::Error) == 1, "opening did not report once");
            expect(log.mentions("can only be read"), "opening did not say the file is read-only");
            for (int save = 1; save <= 2; ++save) {
                prefs.setInt("LevelIndex", 7 + save);
                expect(!prefs.save(), "a save reported success");
                expect(prefs.getInt("LevelIndex") == 7 + save, "the game lost its own change");
                expect(log.count(LogLevel::Error) == 1 + save,
                       "a failed save was not reported once");
            }
            expect(log.mentions("Could not save the preferences to " + file().string()),
                   "the failed save does not name the file");
            for (const std::string& line :
                 found.empty() ? std::vector<std::string>{} : log.texts(LogLevel::Error)) {
                found += "logged: " + line + "\n";
            }
            return found;
        },
        failures);
    fs::permissions(folder_.path(), fs::perms::owner_all);
    if (!ran) {
        GTEST_SKIP() << "cannot run as a normal user here";
    }
    EXPECT_EQ(failures, "");
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(Preferences(folder_.path()).getInt("LevelIndex"), 7);
}

TEST_F(PreferencesFileTest, FileThatCannotBeReadIsLeftAsItIs) {
    {
        Preferences prefs(folder_.path());
        prefs.setInt("LevelIndex", 7);
        ASSERT_TRUE(prefs.save());
    }
    std::string before = readBytes(file());
    namespace fs = std::filesystem;
    fs::permissions(folder_.path(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);  // not for others
    std::string failures;
    bool ran = runAsNormalUser(
        [&] {
            LogCapture log;
            Preferences prefs(folder_.path());
            prefs.setInt("LevelIndex", 8);
            bool saved = prefs.save();
            return std::string(saved ? "a save reported success\n" : "") +
                   (log.mentions("Cannot use the preferences file") ? "" : "no error at open\n") +
                   (prefs.getInt("LevelIndex") == 8 ? "" : "the game lost its own change\n");
        },
        failures);
    if (!ran) {
        GTEST_SKIP() << "cannot run as a normal user here";
    }
    EXPECT_EQ(failures, "");
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

// The child saves generation after generation of a large batch until it is killed; after
// each save returns it reports the generation on `reportFd`.
constexpr int kBatchKeys = 2000;

[[noreturn]] void saveGenerationsUntilKilled(const std::filesystem::path& folder, int reportFd) {
    Preferences prefs(folder);
    for (int generation = prefs.getInt("generation", -1) + 1;; ++generation) {
        prefs.setInt("generation", generation);
        for (int i = 0; i < kBatchKeys; ++i) {
            prefs.setString(fmt::format("key{}", i), fmt::format("{}:{:>100}", generation, i));
        }
        if (!prefs.save()) {
            _exit(2);
        }
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) {
            _exit(3);
        }
    }
}

// Returns every key that does not hold `generation`'s value.
std::vector<std::string> keysNotOfGeneration(const Preferences& prefs, int generation) {
    std::vector<std::string> wrong;
    for (int i = 0; i < kBatchKeys; ++i) {
        std::string key = fmt::format("key{}", i);
        if (prefs.getString(key) != fmt::format("{}:{:>100}", generation, i)) {
            wrong.push_back(key);
        }
    }
    return wrong;
}

TEST_F(PreferencesFileTest, KillDuringSaveKeepsTheLastCommittedState) {
    // Most kills land in a save; the longer ones also reach the log checkpoints.
    const int delaysUs[] = {0, 300, 900, 1700, 2600, 4100, 6300, 9000, 40000, 150000};
    int lastReported = -1;
    for (int delay : delaysUs) {
        SCOPED_TRACE(delay);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            saveGenerationsUntilKilled(folder_.path(), report[1]);
        }
        close(report[1]);
        int generation = -1;
        ASSERT_EQ(read(report[0], &generation, sizeof generation), sizeof generation);
        EXPECT_EQ(generation, lastReported + 1);  // it carried on from the last saved state
        lastReported = generation;
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        while (read(report[0], &generation, sizeof generation) == sizeof generation) {
            lastReported = generation;
        }
        close(report[0]);

        LogCapture log;
        Preferences prefs(folder_.path());
        EXPECT_EQ(log.count(LogLevel::Error), 0);
        int found = prefs.getInt("generation", -1);
        // Every reported save is there; one more may have committed before its report.
        EXPECT_TRUE(found == lastReported || found == lastReported + 1)
            << "found " << found << ", last reported " << lastReported;
        EXPECT_EQ(keysNotOfGeneration(prefs, found), std::vector<std::string>());
        lastReported = found;
    }
}

}  // namespace
}  // namespace engine
