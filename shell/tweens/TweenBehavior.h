#pragma once
// Base of the tween behaviours: components that build one tween from values set in their
// template, on enable (with runOnEnable) or when a TweenSequence chains them. The family's
// default easing is Linear. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class TweenManager;
}

namespace posegame {

class TweenBehavior : public engine::Behaviour {
public:
    bool runOnEnable = false;

    /// Builds and starts this member's tween and returns it; an empty handle for none.
    virtual engine::TweenHandle getTween() = 0;
    /// With runOnEnable, builds the tween.
    void onEnable() override;

    static void describe(engine::TypeBuilder<TweenBehavior>& type) {
        type.field("runOnEnable", &TweenBehavior::runOnEnable);
    }

protected:
    engine::TweenManager& tweens() const;
};

}  // namespace posegame
