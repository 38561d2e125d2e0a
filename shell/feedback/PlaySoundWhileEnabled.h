#pragma once
// A looping sound that plays while its object is enabled, or, with onlyWhenTouchMoving,
// only while the finger moves on the level's touch input (off 0.25 s after the last move or
// when the finger lifts). Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/feedback/SoundModel.h"

#include <string>

namespace posegame {

class InputManager;

class PlaySoundWhileEnabled : public engine::Behaviour {
public:
    /// Seconds without a move after which the sound pauses (onlyWhenTouchMoving).
    static constexpr float kMoveTimeout = 0.25f;

    std::string soundName;
    /// The sound once it first played.
    engine::Ref<SoundModel> sound;
    bool onlyWhenTouchMoving = false;
    engine::Ref<InputManager> inputManager;
    /// Game time of the last call that set playing on.
    float lastTouchMovedTimestamp = 0;
    bool isPlaying = false;

    void start() override;
    void onEnable() override { setPlaying(true); }
    void onDisable() override { setPlaying(false); }
    void update() override;
    /// Stops the source and forgets the sound; drops the touch listeners.
    void onDestroy() override;
    /// On: plays or resumes the sound (nothing while the component is disabled); off: pauses.
    /// Logs "setPlaying True" or "setPlaying False" when the state changes.
    void setPlaying(bool playing);

    static void describe(engine::TypeBuilder<PlaySoundWhileEnabled>& type);

private:
    void listenToTouches();

    engine::Connection moveConnection_;
    engine::Connection toggleConnection_;
};

}  // namespace posegame
