#pragma once
// One named sound of the game: its clip and how it plays. Placed in the scene under the
// AudioManager, which plays it by name; the first play creates its one audio source on the
// manager's object, so a sound plays on one channel and a new play restarts it. Main thread.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class SoundModel : public engine::Component {
public:
    /// The key AudioManager.play looks for (content: "name").
    std::string soundName;
    /// The clip's name in the sound library.
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Created on the first play; none until then.
    engine::Ref<engine::AudioSource> source;

    static void describe(engine::TypeBuilder<SoundModel>& type) {
        type.field("name", &SoundModel::soundName)
            .field("clip", &SoundModel::clip)
            .field("volume", &SoundModel::volume)
            .field("pitch", &SoundModel::pitch)
            .field("loop", &SoundModel::loop);
    }
};

}  // namespace posegame
