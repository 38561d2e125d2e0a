/*
 * Runs one delayed show per enabling and undoes it on disabling, with the routine handle linking
 * the two; derived types supply the bubble through addBubble.
 */
#include "gameplay/dialogue/SpeechBubbleRequester.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "gameplay/hud/SpeechBubbleUI.h"

namespace posegame {

void SpeechBubbleRequester::onEnable() {
    showRoutine_ = startRoutine(showAfterDelay());
}

void SpeechBubbleRequester::onDisable() {
    stopRoutine(showRoutine_);
    showRoutine_ = {};
    // Asked even if the delay had not run out, when this enabling has added no bubble yet.
    if (SpeechBubbleUI* hud = SpeechBubbleUI::find(world())) {
        hud->removeSpeechBubble(transform(), hidesFast());
    }
}

engine::Routine SpeechBubbleRequester::showAfterDelay() {
    co_await engine::seconds(delayBeforeShowing);
    if (!enabled()) {
        co_return;
    }
    if (SpeechBubbleUI* hud = SpeechBubbleUI::find(world())) {
        addBubble(*hud);
    }
}

void SpeechBubbleRequester::describe(engine::TypeBuilder<SpeechBubbleRequester>& type) {
    type.field("delayBeforeShowing", &SpeechBubbleRequester::delayBeforeShowing)
        .field("optionalCamera", &SpeechBubbleRequester::optionalCamera);
}

}  // namespace posegame
