#include "authoring/effects/StretchAnimation.h"

#include "authoring/effects/EffectTweens.h"

namespace posegame {

void StretchAnimation::start() {
    loop_ = EffectTweens::scaleLoop(transform(), endScale, 0.5f, 0.5f, engine::kDefaultEase);
}

}  // namespace posegame
