#pragma once
// Fires onTrue or onFalse from a boolean kept in the preferences store, when enabled and each
// time the value is toggled or set. A scene component; main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class PersistedFlagTrigger : public engine::Behaviour {
public:
    std::string persistedKey;
    /// The value read when the key is absent.
    bool defaultValue = false;
    engine::Event<> onTrue;
    engine::Event<> onFalse;
    bool currentValue = false;

    /// Reads the stored value and notifies.
    void onEnable() override;
    /// Inverts, stores, commits the store and notifies.
    void toggle();
    /// As toggle, only when `value` differs from currentValue.
    void setValue(bool value);

    static void describe(engine::TypeBuilder<PersistedFlagTrigger>& type);

private:
    void notify();
};

}  // namespace posegame
