/*
 * Keeps a copy of a stored boolean in currentValue and fires the event that matches it. Enabling
 * reads the store without writing to it, so an absent key stays absent until the first toggle.
 * Changes run through toggle, which stores before it notifies.
 */
#include "shell/flags/PersistedFlagTrigger.h"

#include "shell/flags/GamePreferences.h"
#include "shell/flags/PersistenceUtils.h"

namespace posegame {

void PersistedFlagTrigger::onEnable() {
    currentValue = PersistenceUtils::getPersistedBool(GamePreferences::of(world()), persistedKey,
                                                      defaultValue);
    notify();
}

void PersistedFlagTrigger::toggle() {
    // Inverts the copy held here, not a fresh read of the store.
    currentValue = !currentValue;
    engine::Preferences& store = GamePreferences::of(world());
    PersistenceUtils::setPersistedBool(store, persistedKey, currentValue);
    // Commits before notify, so listeners run with the new value already saved.
    store.save();
    notify();
}

void PersistedFlagTrigger::setValue(bool value) {
    // Setting the present value neither writes nor fires an event.
    if (value != currentValue) {
        toggle();
    }
}

void PersistedFlagTrigger::notify() {
    (currentValue ? onTrue : onFalse).invoke();
}

void PersistedFlagTrigger::describe(engine::TypeBuilder<PersistedFlagTrigger>& type) {
    type.field("persistedKey", &PersistedFlagTrigger::persistedKey)
        .field("defaultValue", &PersistedFlagTrigger::defaultValue)
        .field("onTrue", &PersistedFlagTrigger::onTrue)
        .field("onFalse", &PersistedFlagTrigger::onFalse)
        .field("currentValue", &PersistedFlagTrigger::currentValue);
    type.method("toggle", &PersistedFlagTrigger::toggle)
        .method("setValue", &PersistedFlagTrigger::setValue);
}

}  // namespace posegame
