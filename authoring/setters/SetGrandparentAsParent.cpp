/*
 * Finds the new parent by walking up the chain of parents, and leaves the hierarchy alone when the
 * chain runs out.
 */
#include "authoring/setters/SetGrandparentAsParent.h"

#include "engine/log/Log.h"

namespace posegame {

void SetGrandparentAsParent::onEnable() {
    if (grandCount < 0) {
        engine::Log::warning("SetGrandparentAsParent on '" + name() + "' has grandCount " +
                             std::to_string(grandCount) + "; it must be 0 or more");
        return;
    }
    engine::Transform* moved = optionalTransform.get();
    if (!moved) {
        moved = &transform();
    }
    engine::Transform* ancestor = moved;
    // With grandCount 1 the loop runs for steps 0 and 1, reaching the parent and then the
    // grandparent; a null ancestor ends it early.
    for (int step = 0; step <= grandCount && ancestor; ++step) {
        ancestor = ancestor->parent();
    }
    if (ancestor) {
        moved->setParent(ancestor, true);
    }
}

}  // namespace posegame
