#pragma once
// Kit component: enables `component` and `additionalComponents` once `hand` comes within
// `distance` of `target` (or goes beyond it with `whenFar`); see DistanceComponentSwitch.
// Main thread, in the update phase.

#include "authoring/activation/DistanceComponentSwitch.h"

namespace posegame {

class EnableComponentWhenClose : public DistanceComponentSwitch {
public:
    EnableComponentWhenClose() : DistanceComponentSwitch(true) {}

    static void describe(engine::TypeBuilder<EnableComponentWhenClose>& type) {
        describeFields(type);
    }
};

}  // namespace posegame
