/*
 * Serves typed reads from a map in memory and queues the writes for one later commit. The
 * constructor fills values_ from the file; a write or delete then changes values_ at once and
 * records the same change in unsaved_, which save() hands to PreferencesFile::commit(). Both must
 * change together, or reads and the file would drift apart.
 */
#include "engine/prefs/Preferences.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <system_error>

namespace engine {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : filePath_(dataFolder / kFileName) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        Log::error(
            fmt::format("Cannot create the data folder {} ({}); preferences will not be "
                        "saved",
                        dataFolder.string(), error.message()));
        // Leaves file_ null with filePath_ set, the pair by which save() tells a failed open from
        // a store without a file.
        return;
    }
    file_ = PreferencesFile::open(filePath_, values_);
}

Preferences::~Preferences() = default;
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;

template <typename T>
const T* Preferences::find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::setInt(std::string_view key, int value) {
    write(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        throw std::invalid_argument(fmt::format("Preference '{}' set to NaN", key));
    }
    write(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void Preferences::write(std::string_view key, PreferenceValue value) {
    // Copies first because the next line moves the value away.
    values_.insert_or_assign(std::string(key), value);
    unsaved_.entries.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::deleteKey(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
    // Recorded even when values_ lacks the key; nullopt makes the commit delete the row.
    unsaved_.entries.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::deleteAll() {
    values_.clear();
    // Earlier entries are moot once the table is cleared. Set a, deleteAll, set b leaves clearAll
    // plus b.
    unsaved_.entries.clear();
    unsaved_.clearAll = true;
}

bool Preferences::save() {
    if (unsaved_.empty()) {
        return true;
    }
    if (!filePath_.empty() && file_ == nullptr) {
        Log::error(fmt::format("Preferences not saved: the file {} could not be opened",
                               filePath_.string()));
        return false;
    }
    if (file_ != nullptr && !file_->commit(unsaved_)) {
        return false;
    }
    // Reached after a successful commit or without a file; a failed commit returns earlier and
    // keeps the batch.
    unsaved_ = {};
    return true;
}

}  // namespace engine
