/*
 * Ends the overlay by polling the time scale: restoreTimeScale only sets it to 1, and the next
 * update sees that and destroys the object, whoever made the change.
 */
#include "shell/level/TimeScaleRescueCanvas.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace posegame {

void TimeScaleRescueCanvas::update() {
    if (time().timeScale() >= 1) {
        world().destroy(sceneObject());
    }
}

void TimeScaleRescueCanvas::restoreTimeScale() {
    engine::Log::info("Restoring time scale");
    world().time().setTimeScale(1);
}

}  // namespace posegame
