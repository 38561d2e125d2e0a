#include "meta/packs/SpecialLevelPackManager.h"

#include "engine/core/World.h"
#include "shell/flags/GamePreferences.h"
#include "shell/flags/PersistenceUtils.h"

namespace posegame {

void SpecialLevelPackManager::addExclamationMark() {
    if (exclamationMark) {
        return;
    }
    exclamationMark = true;
    everShowedExclamationMark = true;
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(name + "ExclamationMark", 1);
    PersistenceUtils::setBool(store, name + "EverShowedExclamationMark", true);
    store.save();
}

}  // namespace posegame
