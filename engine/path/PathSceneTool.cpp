/*
 * Subscribes a tool to its creator's event while enabled. followed_ records the creator that holds
 * the listener, apart from the pathCreator_ field, so unfollow() removes it from the right one
 * even if the field has changed since.
 */
#include "engine/path/PathSceneTool.h"

namespace engine {

void PathSceneTool::describe(TypeBuilder<PathSceneTool>& type) {
    type.field("pathCreator", &PathSceneTool::pathCreator_)
        .field("autoUpdate", &PathSceneTool::autoUpdate_);
}

void PathSceneTool::setPathCreator(Ref<PathCreator> creator) {
    unfollow();
    pathCreator_ = creator;
    if (enabledInWorld_) {
        follow();
    }
}

void PathSceneTool::onEnable() {
    enabledInWorld_ = true;
    follow();
}

void PathSceneTool::onDisable() {
    enabledInWorld_ = false;
    unfollow();
}

void PathSceneTool::follow() {
    PathCreator* creator = pathCreator_.get();
    if (!creator) {
        return;
    }
    followed_ = pathCreator_;
    // Captured instead of `this`: once the tool is destroyed the Ref gives null and the call does
    // nothing.
    Ref<PathSceneTool> self(this);
    listenerId_ = creator->pathUpdated().addListener([self] {
        PathSceneTool* tool = self.get();
        if (tool && tool->autoUpdate_) {
            tool->PathUpdated();
        }
    });
}

void PathSceneTool::unfollow() {
    if (PathCreator* creator = followed_.get()) {
        creator->pathUpdated().removeListener(listenerId_);
    }
    followed_.reset();
    listenerId_ = 0;
}

}  // namespace engine
