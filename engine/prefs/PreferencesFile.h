#pragma once
// The SQLite file behind a Preferences store: read once when opened, then written one batch
// of changes per transaction. Owned by one Preferences; main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// Writes not yet saved: `clearAll` empties the file first, then each entry is written
/// (a value) or deleted (nullopt).
struct PreferenceChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> entries;

    bool empty() const { return !clearAll && entries.empty(); }
};

class PreferencesFile {
public:
    /// Opens or creates the file at `path` and reads every stored value into `values`. A file
    /// that is not a sound preferences database is logged, renamed to
    /// "<path>.corrupt-<UTC time>" (its -wal and -shm companions alike) and replaced by an
    /// empty one. A file that cannot be opened for writing (read-only, in a read-only folder,
    /// locked) is opened read-only instead, with an error logged: its values are read, nothing
    /// is ever written to it or moved. Returns nullptr, after logging why, when no file can be
    /// used; `values` is then empty.
    static std::unique_ptr<PreferencesFile> open(const std::filesystem::path& path,
                                                 PreferenceMap& values);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// Writes `changes` in one durable transaction. On failure (always, for a file opened
    /// read-only) logs the reason once, leaves the file as it was and returns false.
    bool commit(const PreferenceChanges& changes);

    const std::filesystem::path& path() const { return path_; }
    /// True when the file could only be opened for reading.
    bool readOnly() const { return !readOnlyReason_.empty(); }

private:
    struct Connection;

    PreferencesFile(std::filesystem::path path, std::unique_ptr<Connection> connection);
    static std::unique_ptr<PreferencesFile> openReadOnly(const std::filesystem::path& path,
                                                         PreferenceMap& values,
                                                         const std::string& why);
    int write(const PreferenceChanges& changes);

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
    /// Why the file could not be opened for writing; empty when it was.
    std::string readOnlyReason_;
};

}  // namespace engine
