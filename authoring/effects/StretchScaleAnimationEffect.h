#pragma once
// Stretches its object: from its start, its local scale goes to `stretchedScale` in 1 s and
// back in 1 s, both eased in and out, endlessly. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Sequence.h"

namespace posegame {

class StretchScaleAnimationEffect : public engine::Component {
public:
    engine::Vec3 stretchedScale{1};

    void start() override;

    static void describe(engine::TypeBuilder<StretchScaleAnimationEffect>& type) {
        type.field("stretchedScale", &StretchScaleAnimationEffect::stretchedScale);
    }

private:
    engine::Sequence loop_;
};

}  // namespace posegame
