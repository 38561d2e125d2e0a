#pragma once
// Fires onTrue or onFalse from a boolean shared by every instance for the life of the process
// (never persisted), when enabled and each time the value is toggled or set. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <map>
#include <string>
#include <string_view>

namespace posegame {

class TransientFlagTrigger : public engine::Behaviour {
public:
    /// Values by key, shared by all instances.
    static inline std::map<std::string, bool, std::less<>> flags;

    std::string transientKey;
    /// The value read when the key is absent.
    bool defaultValue = false;
    engine::Event<> onTrue;
    engine::Event<> onFalse;
    bool currentValue = false;

    static bool getBool(std::string_view key, bool defaultValue);
    static void setBool(std::string_view key, bool value);

    /// Reads the shared value and notifies.
    void onEnable() override;
    /// Inverts, writes the shared value and notifies.
    void toggle();
    /// As toggle, only when `value` differs from currentValue.
    void setValue(bool value);

    static void describe(engine::TypeBuilder<TransientFlagTrigger>& type);

private:
    void notify();
};

}  // namespace posegame
