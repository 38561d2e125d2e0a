/*
 * Boots a world with the autopilot in it and advances it one frame at a time. The caller repeats
 * step() until it returns false, then reads exitCode().
 */
#include "app/PlaySession.h"

#include "app/PhoneStandIn.h"
#include "engine/device/Device.h"

#include <utility>

namespace app {

PlaySession::PlaySession(posegame::GameBoot::Options boot, Autopilot::Options autopilot,
                         const engine::DeviceProfile* device)
    : boot_(world_, std::move(boot)), flow_(world_) {
    if (device) {
        PhoneStandIn::install(world_, *device);
    }
    boot_.bootGame();
    engine::SceneObject& pilotObject = world_.createObject("Autopilot");
    pilotObject.setKeepAcrossScenes(true);  // the boot scene gives way to the game scene
    auto& pilot = pilotObject.addComponent<Autopilot>();
    // The component exists with default options until this line, so they must be set before the
    // first step().
    pilot.options = std::move(autopilot);
    autopilot_ = &pilot;
}

bool PlaySession::step() {
    world_.step(kFrameSeconds);
    if (world_.service<engine::Device>().isQuitRequested()) {
        quit_ = true;  // the game scene could not be loaded (logged)
        return false;
    }
    flow_.afterFrame();
    const Autopilot* pilot = autopilot_.get();
    // An autopilot that has gone also ends play; exitCode() then gives 0 unless the game quit.
    return pilot && pilot->outcome() == Autopilot::Outcome::Playing;
}

int PlaySession::exitCode() const {
    const Autopilot* pilot = autopilot_.get();
    return quit_ || (pilot && pilot->outcome() == Autopilot::Outcome::Failed) ? 1 : 0;
}

}  // namespace app
