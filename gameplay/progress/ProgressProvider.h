#pragma once
// Base of every progress source of a level: how far one goal of the current step still is, as
// the remaining fraction (1 at the start or far from the goal, 0 at the goal). Placed in level
// templates; read by guide steps, progress bars, triggers and guide points. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string_view>

namespace posegame {

class ProgressProvider : public engine::Behaviour {
public:
    /// Seconds a guide step waits, once below its threshold, before it tests again.
    float delayBeforeFinish = 1;
    /// A composite that collects its children leaves this provider out.
    bool ignoredByParentCompositeProgressProvider = false;

    /// The remaining fraction at the moment of the call; never NaN.
    virtual float getProgress() = 0;

    static void describe(engine::TypeBuilder<ProgressProvider>& type);

protected:
    /// A reading that is not finite (NaN from non-finite positions) counts as no progress, 1.
    static float finiteOrOne(float progress);
    /// Reports once per provider that the template's `field` holds `value` where the formula
    /// needs a positive number; the caller then answers 1.
    void warnNotPositive(std::string_view field, float value);

private:
    bool warnedNotPositive_ = false;
};

}  // namespace posegame
