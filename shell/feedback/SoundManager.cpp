/*
 * Plays library clips by name on three audio sources and runs an engine sound from pointer state.
 * Awake prepares the sources and the clip map, from which GetClip serves the play methods. Each
 * update either silences effects and triggers or compares the pointer with isPlayingSpeed to start
 * or end the speed sound. That sound shares the effect source with PlayAudioSound, so whichever
 * plays last replaces the other's clip.
 */
#include "shell/feedback/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"

namespace posegame {

void SoundManager::awake() {
    Instance = this;
    // Only an object without a parent asks to be kept across scenes.
    if (!sceneObject().parent()) {
        sceneObject().setKeepAcrossScenes(true);
    }
    ensureSource(musicSource);
    ensureSource(effectSource);
    ensureSource(triggerSource);
    if (audioClipList.empty()) {
        engine::Log::error("没有找到对应的音效，请检查AudioClipList内是否有音效");
    }
    const auto& library = world().service<engine::AudioSystem>().library();
    for (const std::string& clipName : audioClipList) {
        if (auto clip = library.find(clipName)) {
            // Only names listed in audioClipList get into the map, so the speed sounds also have
            // to be listed there to be heard.
            clips_[clipName] = std::move(clip);
        } else {
            engine::Log::warning("SoundManager: the sound library has no clip named '" + clipName +
                                 "'");
        }
    }
}

// Keeps a source that is already assigned; otherwise adds a new one to this object and stores it
// in the given reference.
engine::AudioSource& SoundManager::ensureSource(engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* existing = source.get()) {
        return *existing;
    }
    auto created = std::make_unique<engine::AudioSource>();
    created->setPlayOnAwake(false);
    // Taken before the move below, which leaves the unique_ptr empty.
    engine::AudioSource& result = *created;
    sceneObject().addComponent(std::move(created));
    source = &result;
    return result;
}

bool SoundManager::pointerHeld() const {
    const auto& input = world().service<engine::Input>();
    return input.mouseButton(0) || input.touchCount() > 0;
}

void SoundManager::update() {
    // Runs every frame, so an effect or trigger started meanwhile is cut at the next update. Music
    // is left alone, and the pointer is not read.
    if (!isCanPlay) {
        if (engine::AudioSource* source = effectSource.get()) {
            source->stop();
        }
        if (engine::AudioSource* source = triggerSource.get()) {
            source->stop();
        }
        return;
    }
    if (pointerHeld()) {
        if (!isPlayingSpeed) {
            speedRoutine_ = startRoutine(speedUp());
        }
    } else if (isPlayingSpeed) {
        // Stops the routine first; if it were still waiting out the speed-up clip, it would later
        // put constantSpeed over the slow-down sound.
        stopRoutine(speedRoutine_);
        playOn(effectSource.get(), GetClip("speedDown"), true);
        isPlayingSpeed = false;
    }
}

// Plays the speed-up clip once, waits for its length, then loops the constant sound until update
// replaces it on release.
engine::Routine SoundManager::speedUp() {
    isPlayingSpeed = true;
    std::shared_ptr<const engine::AudioClip> clip = GetClip("speedUp");
    playOn(effectSource.get(), clip, false);
    // A missing speed-up clip gives a wait of 0 seconds, so the constant loop follows without an
    // intro.
    co_await engine::seconds(clip ? clip->length() : 0);
    playOn(effectSource.get(), GetClip("constantSpeed"), true);
}

void SoundManager::playOn(engine::AudioSource* source,
                          std::shared_ptr<const engine::AudioClip> clip, bool loop) {
    // An unknown clip name ends here and leaves whatever the source is playing untouched.
    if (!source || !clip) {
        return;
    }
    source->setClip(std::move(clip));
    source->setLoop(loop);
    source->play();
}

std::shared_ptr<const engine::AudioClip> SoundManager::GetClip(const std::string& clipName) const {
    auto found = clips_.find(clipName);
    return found == clips_.end() ? nullptr : found->second;
}

// While isPlayingProps is set the request is dropped, not queued.
void SoundManager::PlayAudioSound(const std::string& clipName, bool isLoop) {
    if (!isPlayingProps) {
        playOn(effectSource.get(), GetClip(clipName), isLoop);
    }
}

void SoundManager::PlayTriggerSound(const std::string& clipName, bool isLoop) {
    playOn(triggerSource.get(), GetClip(clipName), isLoop);
}

void SoundManager::PlayTriggerSound(const std::string& clipName) {
    engine::AudioSource* source = triggerSource.get();
    std::shared_ptr<const engine::AudioClip> clip = GetClip(clipName);
    // A different clip, or the same one after it has finished, goes on to playOn.
    if (source && source->isPlaying() && source->clip() == clip) {
        return;
    }
    playOn(source, std::move(clip), false);
}

void SoundManager::PlayBgmSound(const std::string& clipName, bool isLoop) {
    engine::AudioSource* source = musicSource.get();
    std::shared_ptr<const engine::AudioClip> clip = GetClip(clipName);
    // Asking again for the current music lets it play on from where it is, and isLoop is then
    // ignored.
    if (source && source->isPlaying() && source->clip() == clip) {
        return;
    }
    playOn(source, std::move(clip), isLoop);
}

// Changes volume only, so muted sounds keep running. Switching on sets full volume and does not
// bring back an earlier level.
void SoundManager::SetSouceVolume(bool on) {
    for (engine::Ref<engine::AudioSource>* source : {&musicSource, &effectSource, &triggerSource}) {
        if (engine::AudioSource* target = source->get()) {
            target->setVolume(on ? 1.0f : 0.0f);
        }
    }
}

void SoundManager::StopSourceSound() {
    for (engine::Ref<engine::AudioSource>* source : {&musicSource, &effectSource, &triggerSource}) {
        if (engine::AudioSource* target = source->get()) {
            target->stop();
        }
    }
}

void SoundManager::describe(engine::TypeBuilder<SoundManager>& type) {
    using S = SoundManager;
    // The three sources can be set through these fields, in which case ensureSource keeps them.
    type.field("musicSource", &S::musicSource)
        .field("effectSource", &S::effectSource)
        .field("triggerSource", &S::triggerSource)
        .field("audioClipList", &S::audioClipList)
        .field("isCanPlay", &S::isCanPlay);
    type.method("SetSouceVolume", &S::SetSouceVolume)
        .method("StopSourceSound", &S::StopSourceSound);
}

}  // namespace posegame
