/*
 * Registers the sound and haptic feedback types under text names: first two enums with their
 * values, then the classes. The enum step is private to this code, so registerShellFeedbackTypes()
 * is the single way in and always adds both.
 */
#include "shell/ShellFeedbackTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/AudioManager.h"
#include "shell/FadeAudioSourceVolume.h"
#include "shell/HapticBasedOnMovementVelocity.h"
#include "shell/HapticBasedOnProgress.h"
#include "shell/PlayMusicalNoteSound.h"
#include "shell/PlayPlacementSound.h"
#include "shell/PlayPunchSound.h"
#include "shell/PlaySound.h"
#include "shell/PlaySoundWhileEnabled.h"
#include "shell/PlaySwooshSound.h"
#include "shell/PlayTalkingSound.h"
#include "shell/PlayVoiceSound.h"
#include "shell/PredefinedHapticBasedOnProgress.h"
#include "shell/SetAudioSourceParameters.h"
#include "shell/SoundManager.h"
#include "shell/SoundModel.h"
#include "shell/TriggerVibration.h"
#include "shell/VoiceSound.h"

namespace posegame {

namespace {

// Both value lists are written by hand, so a new enumerator stays out of the registry until it is
// added here.
void registerFeedbackEnums(engine::TypeRegistry& types) {
    using V = VoiceSound;
    // Pairs a value with the text voiceSoundName() gives for it, so V::Kiss is registered under
    // voiceSoundName(V::Kiss). Names of voices are therefore changed in that function, not in this
    // list.
    auto voice = [](V value) { return std::pair(value, voiceSoundName(value)); };
    types.addEnum<V>("VoiceSound",
                     {voice(V::Happy1), voice(V::Happy2), voice(V::Happy3), voice(V::Surprised),
                      voice(V::Gasp), voice(V::CartoonFall), voice(V::Impressed),
                      voice(V::Understood), voice(V::Yawn), voice(V::OutOfBreath), voice(V::Kiss),
                      voice(V::Laugh), voice(V::Angry), voice(V::Sad), voice(V::AngryBabbling),
                      voice(V::KarateShout), voice(V::PleasedGasp), voice(V::Huh), voice(V::Aww)});
    using P = PredefinedHapticType;
    // These names are literals instead, so renaming an enumerator leaves its registered text as it
    // was until the string is edited too.
    types.addEnum<P>("PredefinedHapticType",
                     {{P::TableSmoothing, "TableSmoothing"},
                      {P::Ironing, "Ironing"},
                      {P::Vacuuming, "Vacuuming"},
                      {P::Sprinkling, "Sprinkling"},
                      {P::SprayWashing, "SprayWashing"},
                      {P::ClothPulling, "ClothPulling"},
                      {P::Cereal, "Cereal"},
                      {P::Rolling, "Rolling"},
                      {P::Pouring, "Pouring"},
                      {P::PlacingClothingOnIroningBoard, "PlacingClothingOnIroningBoard"}});
}

}  // namespace

void registerShellFeedbackTypes(engine::TypeRegistry& types) {
    // Runs before the classes are added, so both enums are already in the registry when the
    // components that may refer to them arrive.
    registerFeedbackEnums(types);
    // Including a header registers nothing by itself: a new feedback class needs its own line
    // below. Each name is a separate string that the compiler does not compare with the class, so
    // a misspelling would still build and register the class under the wrong name.
    types.add<SoundModel>("SoundModel");
    types.add<AudioManager>("AudioManager");
    types.add<PlaySound>("PlaySound");
    types.add<PlayPunchSound>("PlayPunchSound");
    types.add<PlayVoiceSound>("PlayVoiceSound");
    types.add<PlayTalkingSound>("PlayTalkingSound");
    types.add<PlaySwooshSound>("PlaySwooshSound");
    types.add<PlayMusicalNoteSound>("PlayMusicalNoteSound");
    types.add<PlayPlacementSound>("PlayPlacementSound");
    types.add<PlaySoundWhileEnabled>("PlaySoundWhileEnabled");
    types.add<FadeAudioSourceVolume>("FadeAudioSourceVolume");
    types.add<SetAudioSourceParameters>("SetAudioSourceParameters");
    types.add<SoundManager>("SoundManager");
    types.add<TriggerVibration>("TriggerVibration");
    types.add<HapticBasedOnMovementVelocity>("HapticBasedOnMovementVelocity");
    types.add<HapticBasedOnProgress>("HapticBasedOnProgress");
    types.add<PredefinedHapticBasedOnProgress>("PredefinedHapticBasedOnProgress");
}

}  // namespace posegame
