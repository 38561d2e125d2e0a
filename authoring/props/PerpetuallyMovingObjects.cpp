/*
 * Turns the row's layout at start into a wrap interval, then moves the children through it every
 * frame. start overwrites localStartX and localEndX, and update relies on their difference being
 * one full row length, gap included. An empty children list leaves update with nothing to do.
 */
#include "authoring/props/PerpetuallyMovingObjects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace posegame {

void PerpetuallyMovingObjects::describe(engine::TypeBuilder<PerpetuallyMovingObjects>& type) {
    type.field("localStartX", &PerpetuallyMovingObjects::localStartX)
        .field("localEndX", &PerpetuallyMovingObjects::localEndX)
        .field("children", &PerpetuallyMovingObjects::children)
        .field("localDistanceBeforeMovingBack",
               &PerpetuallyMovingObjects::localDistanceBeforeMovingBack)
        .field("speed", &PerpetuallyMovingObjects::speed);
}

void PerpetuallyMovingObjects::start() {
    children.clear();
    for (const auto& child : sceneObject().children()) {
        children.emplace_back(&child->transform());
    }
    // The gap below divides by the number of children minus one, so a single child would divide by
    // zero.
    if (children.size() < 2) {
        engine::Log::warning("PerpetuallyMovingObjects on '" + name() +
                             "' needs two children to keep a spacing; nothing moves");
        children.clear();
        return;
    }
    const engine::Transform* leftmost = children.front().get();
    const engine::Transform* rightmost = leftmost;
    for (const auto& child : children) {
        if (child->localPosition().x < leftmost->localPosition().x) {
            leftmost = child.get();
        }
        if (child->localPosition().x > rightmost->localPosition().x) {
            rightmost = child.get();
        }
    }
    const float left = leftmost->localPosition().x;
    const float right = rightmost->localPosition().x;
    if (localStartX == 0 && localEndX == 0) {
        localStartX = left;
        localEndX = right;
    }
    // Children at 0, 5 and 10 with both ends 0 and a move-back distance of 4 give a gap of 5 and
    // an interval from -1 to 14. Its length of 15 is three gaps, one per child, which keeps the
    // spacing even across the wrap.
    const float gap = (localEndX - localStartX) / static_cast<float>(children.size() - 1);
    localStartX = left - gap + localDistanceBeforeMovingBack;
    localEndX = right + localDistanceBeforeMovingBack;
}

void PerpetuallyMovingObjects::update() {
    const float span = localEndX - localStartX;
    for (const auto& child : children) {
        engine::Transform* moved = child.get();
        if (!moved) {
            continue;
        }
        engine::Vec3 position = moved->localPosition();
        position.x += speed * time().deltaTime();
        // Subtracting the span instead of jumping to localStartX keeps the overshoot: in the
        // interval -1 to 14, 14.2 becomes -0.8.
        if (position.x > localEndX) {
            position.x -= span;
        }
        moved->setLocalPosition(position);
    }
}

}  // namespace posegame
