#pragma once
// The engine's global audio pause around full-screen advertisements: paused while at least
// one ad that paused it is open, then set back to what it was before. Audio that was already
// paused before the ad is left paused. One per World (world.service<Sound>()); main thread.

#include "engine/core/World.h"

namespace posegame::zq {

class Sound : public engine::WorldService {
public:
    explicit Sound(engine::World& world) : world_(world) {}

    /// Pauses all audio for an ad. True when the caller now holds the mute (it releases it
    /// with SoundOpen): the first holder remembers the pause state before pausing. False,
    /// with nothing remembered or changed, when the audio was already paused otherwise.
    bool SoundMute();
    /// Releases one hold; when the last one goes the pause is set back to the remembered
    /// state. Nothing without a hold.
    void SoundOpen();
    /// Remembers the current pause state without changing it.
    void SoundStatus();

    /// The pause state remembered before the ads.
    bool audioListennerPause = false;
    int holds() const { return holds_; }

private:
    engine::World& world_;
    int holds_ = 0;
};

}  // namespace posegame::zq
