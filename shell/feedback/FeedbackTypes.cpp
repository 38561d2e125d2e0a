/*
 * Enters the VoiceSound enum and the feedback components in the type registry under their string
 * names. The enum goes in ahead of the components, among them PlayVoiceSound, whose voice field
 * has that type. Each component is added by one call that names its class and its string.
 */
#include "shell/feedback/FeedbackTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/FadeAudioSourceVolume.h"
#include "shell/feedback/HapticBasedOnMovementVelocity.h"
#include "shell/feedback/PlayMusicalNoteSound.h"
#include "shell/feedback/PlayPlacementSound.h"
#include "shell/feedback/PlayPunchSound.h"
#include "shell/feedback/PlaySound.h"
#include "shell/feedback/PlaySoundWhileEnabled.h"
#include "shell/feedback/PlaySwooshSound.h"
#include "shell/feedback/PlayTalkingSound.h"
#include "shell/feedback/PlayVoiceSound.h"
#include "shell/feedback/SetAudioSourceParameters.h"
#include "shell/feedback/SoundManager.h"
#include "shell/feedback/SoundModel.h"
#include "shell/feedback/TriggerVibration.h"
#include "shell/feedback/VoiceSound.h"

namespace posegame {

void registerFeedbackTypes(engine::TypeRegistry& types) {
    using V = VoiceSound;
    // Takes the registered name from voiceSoundName, the same function PlayVoiceSound uses to
    // choose what to play, so the two names cannot drift apart.
    auto voice = [](V value) { return std::pair(value, voiceSoundName(value)); };
    // The values are spelled out one by one, so a new VoiceSound value has to be added to this
    // list by hand to be registered.
    types.addEnum<V>("VoiceSound",
                     {voice(V::Happy1), voice(V::Happy2), voice(V::Happy3), voice(V::Surprised),
                      voice(V::Gasp), voice(V::CartoonFall), voice(V::Impressed),
                      voice(V::Understood), voice(V::Yawn), voice(V::OutOfBreath), voice(V::Kiss),
                      voice(V::Laugh), voice(V::Angry), voice(V::Sad), voice(V::AngryBabbling),
                      voice(V::KarateShout), voice(V::PleasedGasp), voice(V::Huh), voice(V::Aww)});
    types.add<SoundModel>("SoundModel");
    types.add<AudioManager>("AudioManager");
    types.add<PlaySound>("PlaySound");
    types.add<PlayPunchSound>("PlayPunchSound");
    types.add<PlayVoiceSound>("PlayVoiceSound");
    types.add<PlayTalkingSound>("PlayTalkingSound");
    // PlaySwooshSound has no fields of its own and declares no describe, unlike its neighbours
    // with settings.
    types.add<PlaySwooshSound>("PlaySwooshSound");
    types.add<PlayMusicalNoteSound>("PlayMusicalNoteSound");
    types.add<PlayPlacementSound>("PlayPlacementSound");
    types.add<PlaySoundWhileEnabled>("PlaySoundWhileEnabled");
    types.add<FadeAudioSourceVolume>("FadeAudioSourceVolume");
    types.add<SetAudioSourceParameters>("SetAudioSourceParameters");
    types.add<SoundManager>("SoundManager");
    types.add<TriggerVibration>("TriggerVibration");
    types.add<HapticBasedOnMovementVelocity>("HapticBasedOnMovementVelocity");
}

}  // namespace posegame
