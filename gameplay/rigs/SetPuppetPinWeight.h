#pragma once
// Puppet scene action: when enabled, drives the puppet's pin weight to `pinWeight`, at once
// when `duration` is 0, else tweened over `duration` seconds from its current value and kept
// in `tween`; when disabled with `killTweenWhenDisabled`, that tween stops where it is.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace posegame {

class SetPuppetPinWeight : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppet;
    float pinWeight = 0;
    /// Seconds.
    float duration = 0.5f;
    bool killTweenWhenDisabled = false;
    /// The tween last started (a null handle after a write at once or once stopped).
    engine::Tween tween;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetPuppetPinWeight>& type);
};

}  // namespace posegame
