#pragma once
// Booleans in the preferences store, kept as the integers 1 (true) and 0 (false); any other
// stored value reads as false. Stateless; main thread only (the store's rule).

#include "engine/prefs/Preferences.h"

#include <string_view>

namespace posegame {

class PersistenceUtils {
public:
    static int boolToInt(bool value) { return value ? 1 : 0; }
    static bool intToBool(int value) { return value == 1; }

    /// True when the integer under `key` (default `defaultValue`) equals 1.
    static bool getBool(const engine::Preferences& store, std::string_view key, int defaultValue);
    static bool getPersistedBool(const engine::Preferences& store, std::string_view key,
                                 bool defaultValue);
    /// Stores 1 or 0; reaches the file at the store's next save().
    static void setBool(engine::Preferences& store, std::string_view key, bool value);
    static void setPersistedBool(engine::Preferences& store, std::string_view key, bool value) {
        setBool(store, key, value);
    }
};

}  // namespace posegame
