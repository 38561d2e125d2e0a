/*
 * Picks the data folder from XDG_DATA_HOME, then HOME, then the working directory, without
 * creating it.
 */
#include "engine/prefs/DataFolder.h"

#include "engine/log/Log.h"

#include <cstdlib>

namespace engine {

namespace {

// Unset, empty and relative values all give an empty path, which the caller reads as no value.
std::filesystem::path absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path defaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (auto xdg = absoluteVariable("XDG_DATA_HOME"); !xdg.empty()) {
        return xdg / "posegame";
    }
    if (auto home = absoluteVariable("HOME"); !home.empty()) {
        return home / ".local" / "share" / "posegame";
    }
    // With an error code current_path() reports failure as an empty path, leaving the fallback
    // relative.
    std::error_code error;
    auto fallback = std::filesystem::current_path(error) / "posegame";
    Log::error("Neither XDG_DATA_HOME nor HOME is an absolute path; keeping data in " +
               fallback.string());
    return fallback;
}

}  // namespace engine
