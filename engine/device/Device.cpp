/*
 * Resolves the data folder on first request and caches the path. Setting a folder drops the cache,
 * so the next dataFolder() call resolves and creates it again.
 */
#include "engine/device/Device.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataFolder.h"

#include <system_error>

namespace engine {

void Device::setDataFolder(std::optional<std::filesystem::path> folder) {
    if (folder && folder->empty()) {
        folder.reset();
    }
    explicitDataFolder_ = std::move(folder);
    dataFolder_.reset();
}

// The reference points into the cache, so a later setDataFolder invalidates it. A path that failed
// stays cached and is not retried.
const std::filesystem::path& Device::dataFolder() {
    if (dataFolder_) {
        return *dataFolder_;
    }
    dataFolder_ = explicitDataFolder_ ? *explicitDataFolder_ : defaultDataFolder();
    std::error_code error;
    std::filesystem::create_directories(*dataFolder_, error);
    // An existing path that is not a directory counts as a failure too.
    if (!error && !std::filesystem::is_directory(*dataFolder_, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        Log::error("Cannot create the data folder " + dataFolder_->string() + ": " +
                   error.message());
    }
    return *dataFolder_;
}

}  // namespace engine
