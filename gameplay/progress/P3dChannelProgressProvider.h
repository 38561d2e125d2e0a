#pragma once
// Progress of a painting goal: 1 - clamp01(counter.count / targetCount), where the counter is
// the number of paint changes the texture-painting kit has counted. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

/// The painting kit's change counter: how many paint changes it has seen on its surface. The
/// kit raises `count` as the player paints.
class PaintChangeCounter : public engine::Component {
public:
    int count = 0;

    static void describe(engine::TypeBuilder<PaintChangeCounter>& type) {
        type.field("count", &PaintChangeCounter::count);
    }
};

class P3dChannelProgressProvider : public ProgressProvider {
public:
    engine::Ref<PaintChangeCounter> counter;
    int targetCount = 0;

    /// A target that is not positive, or no counter, reports 1 (with a warning for the target).
    float getProgress() override;

    static void describe(engine::TypeBuilder<P3dChannelProgressProvider>& type) {
        type.field("counter", &P3dChannelProgressProvider::counter)
            .field("targetCount", &P3dChannelProgressProvider::targetCount);
    }
};

}  // namespace posegame
