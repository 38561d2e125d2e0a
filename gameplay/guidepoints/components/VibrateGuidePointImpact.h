#pragma once
// Level script: the first time it is enabled, plays the guide-point impact vibration once;
// later enables stay silent. Lives in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class VibrateGuidePointImpact : public engine::Behaviour {
public:
    /// The vibration has played.
    bool vibrated = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<VibrateGuidePointImpact>& type);
};

}  // namespace posegame
