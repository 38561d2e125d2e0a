/*
 * Keeps one sound and switches it on and off through setPlaying, which enabling, disabling, touch
 * signals and the timeout in update all call. The first switch-on obtains the sound from the
 * AudioManager; later ones pause and resume that same sound.
 */
#include "shell/feedback/PlaySoundWhileEnabled.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/feedback/AudioManager.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"

namespace posegame {

void PlaySoundWhileEnabled::start() {
    if (onlyWhenTouchMoving) {
        listenToTouches();
    }
}

void PlaySoundWhileEnabled::listenToTouches() {
    Level* level = TransformExtensions::findLevelParent(transform());
    // The input comes from the level above this object; without either, no listener is connected.
    inputManager = level ? level->inputManager.get() : nullptr;
    InputManager* input = inputManager.get();
    if (!input) {
        engine::Log::warning("PlaySoundWhileEnabled on '" + name() +
                             "': no level touch input to follow; the sound follows the object");
        return;
    }
    moveConnection_ = input->touchMovementListeners.connect(
        [this](engine::Vec2, engine::Vec2) { setPlaying(true); });
    // Only the lift matters here, as a press without movement does not start the sound.
    toggleConnection_ = input->touchToggleListeners.connect([this](bool down, engine::Vec2) {
        if (!down) {
            setPlaying(false);
        }
    });
}

void PlaySoundWhileEnabled::update() {
    // The inputManager test leaves the sound running when there is no touch input to follow.
    if (onlyWhenTouchMoving && inputManager &&
        time().time() - lastTouchMovedTimestamp > kMoveTimeout) {
        setPlaying(false);
    }
}

void PlaySoundWhileEnabled::setPlaying(bool playing) {
    if (playing) {
        // Moves can still arrive while the component is disabled, because the connections last
        // until onDestroy.
        if (!isActiveAndEnabled()) {
            return;
        }
        // Set before the unchanged-state return, so each further move extends the timeout: moves
        // at 1.0 and 1.2 keep the sound on until after 1.45.
        lastTouchMovedTimestamp = static_cast<float>(time().time());
    }
    if (playing == isPlaying) {
        return;
    }
    isPlaying = playing;
    engine::Log::info(std::string("setPlaying ") + (playing ? "True" : "False"));
    SoundModel* current = sound.get();
    engine::AudioSource* source = current ? current->source.get() : nullptr;
    if (!playing) {
        if (source) {
            source->pause();
        }
    } else if (!current) {
        AudioManager* audio = AudioManager::Instance.get();
        // If no sound is returned the reference stays empty, and the next change from off to on
        // tries again.
        sound = audio ? audio->play(soundName) : nullptr;
    } else if (source) {
        source->unPause();
    }
}

void PlaySoundWhileEnabled::onDestroy() {
    moveConnection_.disconnect();
    toggleConnection_.disconnect();
    SoundModel* current = sound.get();
    if (engine::AudioSource* source = current ? current->source.get() : nullptr) {
        source->stop();
    }
    sound.reset();
}

void PlaySoundWhileEnabled::describe(engine::TypeBuilder<PlaySoundWhileEnabled>& type) {
    type.field("soundName", &PlaySoundWhileEnabled::soundName)
        .field("onlyWhenTouchMoving", &PlaySoundWhileEnabled::onlyWhenTouchMoving);
    type.method("setPlaying", &PlaySoundWhileEnabled::setPlaying);
}

}  // namespace posegame
