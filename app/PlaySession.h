#pragma once
// One run of `posegame play`: a World booted as the phone boots it (the boot scene, then the
// game scene), the autopilot playing on its own scene root and the play flow watching after
// each frame. Owns its World; used by the posegame program and bench/. Main thread.

#include "app/Autopilot.h"
#include "app/PlayFlow.h"
#include "engine/android/DeviceProfile.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/GameBoot.h"

namespace app {

class PlaySession {
public:
    /// Seconds of game time per frame.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    /// Boots the game, its SDK stand-ins answering as `device` when given (else as the
    /// desktop); bad content of the boot scene throws engine::ContentError.
    PlaySession(posegame::GameBoot::Options boot, Autopilot::Options autopilot,
                const engine::DeviceProfile* device = nullptr);

    /// Runs one frame and the play flow after it; false once play is over (the autopilot
    /// finished or gave up, or the game asked to quit).
    bool step();
    /// 0 while playing or when the levels were played; 1 when a level was not solved or the
    /// game quit (it could not load the game scene).
    int exitCode() const;

    engine::World& world() { return world_; }
    /// The autopilot, or nullptr once it is gone.
    const Autopilot* autopilot() const { return autopilot_.get(); }

private:
    engine::World world_;
    posegame::GameBoot boot_;
    PlayFlow flow_;
    engine::Ref<Autopilot> autopilot_;
    bool quit_ = false;
};

}  // namespace app
