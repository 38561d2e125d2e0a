#pragma once
// A Puppet's fall-and-get-up behaviour. Lives on the puppet's object or below it; acts while
// enabled, in each fixed step (in physics time, so deterministically). Main thread.
//
// Puppet: pinned, the puppet as set. Unpinned: pins off and the muscles at a share of their
// strength, so the character falls; once its bodies have been slow for a while (it settled)
// it gets up. GetUp: pins and muscles return over a short blend, then Puppet again.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>

namespace engine {

class Puppet;

class PuppetBehaviour final : public Behaviour {
public:
    enum class State : uint8_t { Puppet = 0, Unpinned = 1, GetUp = 2 };

    /// Share of the muscles' strength left while unpinned.
    static constexpr float kUnpinnedMuscleFactor = 0.3f;
    /// Metres per second under which every body must stay for kSettleSeconds to get up.
    static constexpr float kSettleSpeed = 0.25f;
    static constexpr float kSettleSeconds = 0.5f;
    /// Seconds the get-up takes to bring pins and muscles back.
    static constexpr float kGetUpSeconds = 0.5f;

    /// The puppet it drives; empty: the Puppet on this object or above it (found when enabled).
    Ref<Puppet> puppet;

    State state() const { return state_; }
    /// Enters `state` at once: Unpinned drops the pins, Puppet restores them, GetUp blends
    /// them back and ends in Puppet.
    void setState(State state);

    /// What the behaviour makes of the puppet's pin and muscle weights now (0..1 factors).
    float pinFactor() const { return pinFactor_; }
    float muscleFactor() const { return muscleFactor_; }

    static void describe(TypeBuilder<PuppetBehaviour>& type);

protected:
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    bool settled(Puppet& driven) const;

    State state_ = State::Puppet;
    float pinFactor_ = 1;
    float muscleFactor_ = 1;
    float settledSeconds_ = 0;
    Ref<Puppet> attached_;
};

}  // namespace engine
