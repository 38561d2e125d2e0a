/*
 * Keeps a copy of a keyed boolean in currentValue and fires the event that matches it. Values live
 * in the flags map, and nothing here writes them to the preferences store. Enabling reads the map,
 * while toggle updates it and then notifies.
 */
#include "shell/flags/TransientFlagTrigger.h"

namespace posegame {

bool TransientFlagTrigger::getBool(std::string_view key, bool defaultValue) {
    auto found = flags.find(key);
    // A missing key returns the default without adding an entry.
    return found == flags.end() ? defaultValue : found->second;
}

void TransientFlagTrigger::setBool(std::string_view key, bool value) {
    // Overwrites an existing entry, where a plain insert would keep the old value.
    flags.insert_or_assign(std::string(key), value);
}

void TransientFlagTrigger::onEnable() {
    currentValue = getBool(transientKey, defaultValue);
    notify();
}

void TransientFlagTrigger::toggle() {
    currentValue = !currentValue;
    // Recorded before notify, so a listener that looks up the key gets the new value.
    setBool(transientKey, currentValue);
    notify();
}

void TransientFlagTrigger::setValue(bool value) {
    // Setting the present value fires no event and leaves the map untouched.
    if (value != currentValue) {
        toggle();
    }
}

void TransientFlagTrigger::notify() {
    (currentValue ? onTrue : onFalse).invoke();
}

void TransientFlagTrigger::describe(engine::TypeBuilder<TransientFlagTrigger>& type) {
    type.field("transientKey", &TransientFlagTrigger::transientKey)
        .field("defaultValue", &TransientFlagTrigger::defaultValue)
        .field("onTrue", &TransientFlagTrigger::onTrue)
        .field("onFalse", &TransientFlagTrigger::onFalse)
        .field("currentValue", &TransientFlagTrigger::currentValue);
    type.method("toggle", &TransientFlagTrigger::toggle)
        .method("setValue", &TransientFlagTrigger::setValue);
}

}  // namespace posegame
