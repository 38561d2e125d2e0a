#pragma once
// Stretches its user-interface element: from its start, its scale goes to `endScale` in 0.5 s
// and back in 0.5 s, endlessly. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Sequence.h"

namespace posegame {

class StretchAnimation : public engine::Component {
public:
    engine::Vec3 endScale{1};

    void start() override;

    static void describe(engine::TypeBuilder<StretchAnimation>& type) {
        type.field("endScale", &StretchAnimation::endScale);
    }

private:
    engine::Sequence loop_;
};

}  // namespace posegame
