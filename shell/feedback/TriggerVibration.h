#pragma once
// Vibrates with a predefined haptic type when its object is enabled, and from vibrate() for
// scene-wired events. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/haptics/HapticType.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerVibration : public engine::Behaviour {
public:
    /// Content: "hapticType".
    engine::HapticType type = engine::HapticType::Selection;

    void onEnable() override { vibrate(); }
    void vibrate();

    static void describe(engine::TypeBuilder<TriggerVibration>& type) {
        type.field("hapticType", &TriggerVibration::type);
        type.method("vibrate", &TriggerVibration::vibrate);
    }
};

}  // namespace posegame
