/*
 * Converts between bool and int around the store's integer access.
 */
#include "shell/flags/PersistenceUtils.h"

namespace posegame {

// An absent key's default passes through the same conversion, so a defaultValue of 1 gives true
// and 0 or 2 gives false.
bool PersistenceUtils::getBool(const engine::Preferences& store, std::string_view key,
                               int defaultValue) {
    return intToBool(store.getInt(key, defaultValue));
}

bool PersistenceUtils::getPersistedBool(const engine::Preferences& store, std::string_view key,
                                        bool defaultValue) {
    return getBool(store, key, boolToInt(defaultValue));
}

void PersistenceUtils::setBool(engine::Preferences& store, std::string_view key, bool value) {
    store.setInt(key, boolToInt(value));
}

}  // namespace posegame
