#pragma once
// Tween behaviour that chains the tween behaviours on its object and its direct children, in
// hierarchy order, into one sequence (a TweenDelay is a pause), optionally looped, and can
// deactivate its object at the end. Main thread only.

#include "shell/tweens/TweenBehavior.h"

#include <vector>

namespace posegame {

/// When a sequence advances: each frame, late in the frame, each physics step, or each frame
/// on unscaled time.
enum class TweenUpdateType { Normal, Late, Fixed, Unscaled };

class TweenSequence : public TweenBehavior {
public:
    bool loop = false;
    /// Loops with `loop`; -1 endless.
    int loopCount = -1;
    TweenUpdateType updateType = TweenUpdateType::Normal;
    /// The sequence's last step deactivates this object.
    bool autoDisableWhenDone = false;

    engine::TweenHandle getTween() override;

    static void describe(engine::TypeBuilder<TweenSequence>& type);

private:
    /// The members to chain: on this object, then on each active direct child.
    std::vector<TweenBehavior*> members() const;
};

}  // namespace posegame
