#pragma once
// The game's key-value preferences: ints, floats and strings by key. Writes are held in memory
// until save() commits them to the file in one transaction. Owned by the app; main thread only.

#include "engine/prefs/PreferencesFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A key holds one value of one type. Reading it as another type returns the default given to
/// the read (nothing is converted); setting it with another type replaces value and type.
/// Reads see every write made so far, saved or not.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.db";

    /// A store without a file, for tests: save() succeeds and keeps nothing past its lifetime.
    Preferences();
    /// The store kept in kFileName inside `dataFolder` (created when missing). A damaged file is
    /// logged, moved aside and replaced by defaults; when no file can be used at all the store
    /// starts empty and every save() fails with a logged error.
    explicit Preferences(const std::filesystem::path& dataFolder);
    ~Preferences();
    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) noexcept;

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, int value);
    /// Throws std::invalid_argument for NaN, which the file cannot hold.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    /// Removes every key; like any write, the file is emptied only by the next save().
    void deleteAll();

    /// Commits every write since the last successful save in one transaction; once it returns
    /// true they survive a crash of the process or of the machine. Returns false (and logs why)
    /// when nothing could be committed; the writes are then kept for a later save.
    bool save();

    /// The file behind this store; empty for a store without a file.
    const std::filesystem::path& filePath() const { return filePath_; }

private:
    void write(std::string_view key, PreferenceValue value);
    template <typename T>
    const T* find(std::string_view key) const;

    std::filesystem::path filePath_;
    std::unique_ptr<PreferencesFile> file_;
    PreferenceMap values_;
    PreferenceChanges unsaved_;
};

}  // namespace engine
