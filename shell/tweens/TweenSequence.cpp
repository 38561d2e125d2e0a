/*
 * Joins the tweens of neighbouring behaviours into one sequence. getTween() gathers the members,
 * asks each for its tween and appends them in order, then adds the closing callback and sets
 * timing and loops on the whole.
 */
#include "shell/tweens/TweenSequence.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "shell/tweens/TweenDelay.h"

namespace posegame {

std::vector<TweenBehavior*> TweenSequence::members() const {
    std::vector<TweenBehavior*> found;
    auto collect = [&](const engine::SceneObject& object) {
        for (TweenBehavior* member : object.getComponents<TweenBehavior>()) {
            // Leaving out this sequence keeps getTween() from calling itself without end.
            if (member != this) {
                found.push_back(member);
            }
        }
    };
    collect(sceneObject());
    for (const auto& child : sceneObject().children()) {
        // Deactivating a child takes its steps out of the next sequence built.
        if (child->activeInHierarchy()) {
            collect(*child);
        }
    }
    return found;
}

engine::TweenHandle TweenSequence::getTween() {
    engine::Sequence sequence = tweens().sequence();
    for (TweenBehavior* member : members()) {
        // A delay has to be caught before the general case: its getTween() returns an empty
        // handle, which would be dropped and the pause lost.
        if (auto* delay = dynamic_cast<TweenDelay*>(member)) {
            sequence.appendInterval(delay->duration);
            continue;
        }
        engine::TweenHandle tween = member->getTween();
        // A member with nothing to play, such as one without a target, adds no step and no gap.
        if (tween.isActive()) {
            sequence.append(tween);
        }
    }
    if (autoDisableWhenDone) {
        // The callback runs later, when the object may be gone, so it holds a Ref and checks it.
        engine::Ref<engine::SceneObject> object(&sceneObject());
        sequence.appendCallback([object] {
            if (engine::SceneObject* done = object.get()) {
                done->setActive(false);
            }
        });
    }
    switch (updateType) {
        case TweenUpdateType::Normal:
            break;
        case TweenUpdateType::Late:
            sequence.setUpdateType(engine::UpdateType::Late);
            break;
        case TweenUpdateType::Fixed:
            sequence.setUpdateType(engine::UpdateType::Fixed);
            break;
        case TweenUpdateType::Unscaled:
            sequence.setUnscaledTime();
            break;
    }
    // Without loop, loopCount has no effect.
    if (loop) {
        sequence.setLoops(loopCount);
    }
    return sequence;
}

void TweenSequence::describe(engine::TypeBuilder<TweenSequence>& type) {
    using T = TweenSequence;
    type.field("loop", &T::loop)
        .field("loopCount", &T::loopCount)
        .field("updateType", &T::updateType)
        .field("autoDisableWhenDone", &T::autoDisableWhenDone);
}

}  // namespace posegame
