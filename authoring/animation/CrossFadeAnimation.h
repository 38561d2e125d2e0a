#pragma once
// Kit component: freezes a state machine in the cross-fade from state `from` to
// state `to` at the fraction `time` (set from scene events or by the level
// tools' generate), and can place `transformToOrient` at the same fraction
// between the children "FromOrientation" and "ToOrientation". Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/Generator.h"

#include <string>

namespace posegame {

class CrossFadeAnimation : public Generator {
public:
    engine::Ref<engine::Animator> animator;
    /// State names in the base layer.
    std::string from;
    std::string to;
    /// 0 shows `from`, 1 shows `to`.
    float time = 0;
    engine::Ref<engine::Transform> fromOrientationOffset;
    engine::Ref<engine::Transform> toOrientationOffset;
    engine::Ref<engine::Transform> transformToOrient;
    bool orientLocalSpace = true;
    /// State hashes; computed from the names while fromHash is negative.
    int fromHash = -1;
    int toHash = -1;
    float fromNormalizedTime = 0;
    float toNormalizedTime = 0;

    void onEnable() override;

    /// Same as crossFadeAnimation.
    void generate() override;
    /// Poses the blend at `t` and, with transformToOrient, places it.
    void setTime(float t);
    void crossFadeAnimation();
    /// Places transformToOrient at `time` between the two orientation children.
    void crossFadeOrientation();

    static void describe(engine::TypeBuilder<CrossFadeAnimation>& type);

private:
    void findOrientationChildren();
    void computeHashes();
};

}  // namespace posegame
