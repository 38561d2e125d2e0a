#pragma once
// Kit component: disables `component` and `additionalComponents` once `hand` comes within
// `distance` of `target` (or goes beyond it with `whenFar`); see DistanceComponentSwitch.
// Main thread, in the update phase.

#include "authoring/activation/DistanceComponentSwitch.h"

namespace posegame {

class DisableComponentWhenClose : public DistanceComponentSwitch {
public:
    DisableComponentWhenClose() : DistanceComponentSwitch(false) {}

    static void describe(engine::TypeBuilder<DisableComponentWhenClose>& type) {
        describeFields(type);
    }
};

}  // namespace posegame
