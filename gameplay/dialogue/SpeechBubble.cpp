/*
 * Decides what happens once a reply is chosen. Failing takes precedence over the wired event, and
 * the wired event over continuing directly; only the wired path stores the callback, for
 * forceAdvanceSpeechBubble to run later. The failing path drops the callback, so the dialogue
 * stops and failAfterDelay ends the level.
 */
#include "gameplay/dialogue/SpeechBubble.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/cutscenes/LevelCompletionCutScene.h"
#include "shell/level/Level.h"
#include "shell/level/PlayerSkillTracker.h"
#include "shell/screens/TitleCompletionUICustomization.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kTextSearchDepth = 5;
constexpr int kCompletionSearchDepth = 5;

}  // namespace

void SpeechBubble::awake() {
    rectTransform = getComponent<engine::RectTransform>();
    if (!text) {
        text = TransformUtils::find<engine::Text>(&transform(), kTextSearchDepth, true);
    }
}

void SpeechBubble::advanceSpeechBubble(std::function<void()> actionCallbackToAdvanceSpeech) {
    if (failWhenSelected) {
        // The dropped callback is what would have shown this reply, so the bubble shows itself
        // before its routine starts.
        sceneObject().setActive(true);
        startRoutine(failAfterDelay());
        return;
    }
    if (advanceEvent.persistentCalls().empty()) {
        if (actionCallbackToAdvanceSpeech) {
            actionCallbackToAdvanceSpeech();
        }
        return;
    }
    // Stored before the event is raised, because a wired call may run forceAdvanceSpeechBubble
    // while invoke is still going.
    lastActionCallbackToAdvanceSpeech = std::move(actionCallbackToAdvanceSpeech);
    advanceEvent.invoke();
}

void SpeechBubble::forceAdvanceSpeechBubble() {
    if (lastActionCallbackToAdvanceSpeech) {
        lastActionCallbackToAdvanceSpeech();
    }
}

engine::Routine SpeechBubble::failAfterDelay() {
    co_await engine::seconds(kFailDelay);
    // Tested after the wait, so both outcomes come one second after the choice. With 2 failures in
    // a row, 2 > 1 tries the completion; with 1, or when completion is not possible, the level
    // fails.
    if (PlayerSkillTracker::numberOfLevelFailsInARow > kFailsBeforeRefusalCompletes &&
        completeLevelWithRefusal()) {
        co_return;
    }
    if (Level* level = Level::of(*this)) {
        level->finishLevelWithFailure();
    }
}

bool SpeechBubble::completeLevelWithRefusal() {
    Level* level = Level::of(*this);
    if (!level) {
        return false;
    }
    auto* completion = TransformUtils::find<LevelCompletionCutScene>(&level->transform(),
                                                                     kCompletionSearchDepth, true);
    if (!completion) {
        return false;
    }
    level->sceneObject().addComponent<TitleCompletionUICustomization>().title =
        std::string(kRefusalTitle);
    // The title and the zero delays are in place before the step is activated, so it starts with
    // them.
    completion->delayBeforeShowingConfetti = 0;
    completion->delayBeforeCompletion = 0;
    completion->sceneObject().setActive(true);
    return true;
}

void SpeechBubble::describe(engine::TypeBuilder<SpeechBubble>& type) {
    type.field("rectTransform", &SpeechBubble::rectTransform)
        .field("text", &SpeechBubble::text)
        .field("failWhenSelected", &SpeechBubble::failWhenSelected)
        .field("advanceEvent", &SpeechBubble::advanceEvent);
    type.method("forceAdvanceSpeechBubble", &SpeechBubble::forceAdvanceSpeechBubble);
}

}  // namespace posegame
