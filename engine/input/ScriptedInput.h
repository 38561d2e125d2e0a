#pragma once
// Replays an InputScript through the World's Input service, as a device would feed it: the
// events due in a frame are queued at the start of that frame's FramePhase::Input. One per
// World (world.service<ScriptedInput>()); tests and the demo drive the game with it.

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include <optional>
#include <vector>

namespace engine {

class ScriptedInput : public WorldService {
public:
    explicit ScriptedInput(World& world);

    /// Replays `script` from the next frame on (its frame 1), in place of any script playing.
    void play(InputScript script);
    /// Drops the events not yet replayed. Fingers, mouse buttons and keys the script still
    /// holds down are cancelled or released in the next frame, so none stays stuck.
    void stop();
    /// Some events have not been replayed yet.
    bool isPlaying() const { return script_ && next_ < script_->entries().size(); }

private:
    void feed(Input& input);
    void track(const InputEvent& event);
    void releaseHeld();

    World& world_;
    std::optional<InputScript> script_;
    size_t next_ = 0;
    int framesPlayed_ = 0;
    double startTime_ = 0;
    std::vector<InputEvent> held_;  // the last event of each finger, button and key held down
};

}  // namespace engine
