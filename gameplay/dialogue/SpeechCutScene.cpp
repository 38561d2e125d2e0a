/*
 * Drives a two-sided dialogue as a loop of routines around currentSpeechIndex. showHisLine shows a
 * line and offers its replies, a button click leads to advanceHerSpeech, and the chosen reply
 * decides whether the callback runs that starts showHerReply. That routine raises the index and
 * starts the next line. The loop ends when a line has no full pair of replies, when a bubble is
 * missing, or when the reply does not run the callback.
 */
#include "gameplay/dialogue/SpeechCutScene.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "gameplay/dialogue/SelfieSpeechBubble.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

namespace posegame {

namespace {

constexpr int kButtonTextSearchDepth = 5;

// Copies the reply's text to the button's first text, searching inactive objects too. If the
// button, the reply or either text is missing, the label stays as it was.
void setButtonText(engine::Button* button, SpeechBubble* reply) {
    if (!button || !reply || !reply->text) {
        return;
    }
    auto* label =
        TransformUtils::find<engine::Text>(&button->transform(), kButtonTextSearchDepth, true);
    if (label) {
        label->setText(reply->text->text());
    }
}

// An index outside the list and an empty entry both give null, so callers need a single check for
// either.
SpeechBubble* bubbleAt(const std::vector<engine::Ref<SpeechBubble>>& bubbles, int index) {
    return index >= 0 && index < static_cast<int>(bubbles.size()) ? bubbles[index].get() : nullptr;
}

// A reply after which the dialogue goes on to his next line by itself.
bool continuesDialogue(const SpeechBubble* reply) {
    return reply && !reply->failWhenSelected && !dynamic_cast<const SelfieSpeechBubble*>(reply);
}

}  // namespace

void SpeechCutScene::reportContentError(const std::string& reason) const {
    engine::Log::error(fmt::format("SpeechCutScene '{}': {}", name(), reason));
}

void SpeechCutScene::awake() {
    CutScene::awake();
    if (!hisTypingSpeechBubble) {
        reportContentError("no hisTypingSpeechBubble; his lines appear without it");
    }
    int lines = static_cast<int>(hisSpeechBubbles.size());
    int replies = static_cast<int>(herSpeechBubbles.size());
    for (int i = 0; i < lines; ++i) {
        if (!hisLine(i)) {
            reportContentError(fmt::format("hisSpeechBubbles[{}] is missing", i));
        }
    }
    for (int i = 0; i < replies; ++i) {
        if (!herReply(i)) {
            reportContentError(fmt::format("herSpeechBubbles[{}] is missing", i));
        } else if (continuesDialogue(herReply(i)) && i / 2 + 1 >= lines) {
            reportContentError(fmt::format(
                "herSpeechBubbles[{}] answers line {} and continues, but hisSpeechBubbles has {} "
                "lines; the dialogue stops there",
                i, i / 2, lines));
        }
    }
}

// Everything is hidden before the first line starts, so bubbles left visible in the template do
// not show ahead of their turn.
void SpeechCutScene::start() {
    for (const auto& line : hisSpeechBubbles) {
        TransformUtils::setShown(line.get(), false);
    }
    for (const auto& reply : herSpeechBubbles) {
        TransformUtils::setShown(reply.get(), false);
    }
    TransformUtils::setShown(hisTypingSpeechBubble.get(), false);
    setButtonsShown(false);
    advanceHisSpeech();
}

void SpeechCutScene::advanceHisSpeech() {
    startRoutine(showHisLine());
}

engine::Routine SpeechCutScene::showHisLine() {
    // Taken once before the wait, so the bubble shown and the replies offered belong to the same
    // line even if currentSpeechIndex changes meanwhile.
    int line = currentSpeechIndex;
    SpeechBubble* bubble = hisLine(line);
    if (!bubble) {
        co_return;  // reported when the step was created
    }
    engine::Ref<SpeechBubble> typing = hisTypingSpeechBubble;
    if (SpeechBubble* shown = typing.get()) {
        // The typing bubble is shared by his lines, so it is moved to where the coming line will
        // appear.
        shown->transform().setPosition(bubble->transform().position());
        TransformUtils::setShown(shown, true);
    }
    co_await engine::seconds(kTypingDuration);
    TransformUtils::setShown(typing.get(), false);
    // The typing bubble is held through a Ref because the wait lies between showing and hiding it.
    engine::Ref<SpeechBubble> kept = bubble;
    TransformUtils::setShown(kept.get(), true);
    if (2 * line + 1 < static_cast<int>(herSpeechBubbles.size())) {
        offerReplies(line);
    }
}

void SpeechCutScene::offerReplies(int line) {
    setCameraYaw(-yawEffectAngle);
    setButtonsShown(true);
    setButtonText(topSelectionButton.get(), herReply(2 * line));
    setButtonText(bottomSelectionButton.get(), herReply(2 * line + 1));
}

void SpeechCutScene::advanceHerSpeech(int choice) {
    setCameraYaw(yawEffectAngle);
    SpeechBubble* reply = herReply(choice + 2 * currentSpeechIndex);
    // Hidden before the reply acts, so the buttons are gone during a wired event or a failure
    // delay too. With a missing reply they stay hidden and the dialogue stops.
    setButtonsShown(false);
    if (!reply) {
        return;
    }
    // A wired reply may run the callback much later, so it holds a Ref to the step and does
    // nothing if the step cannot be reached by then. The routine runs on the step, not on the
    // reply.
    engine::Ref<SpeechCutScene> self = this;
    reply->advanceSpeechBubble([self, choice] {
        if (SpeechCutScene* step = self.get()) {
            step->startRoutine(step->showHerReply(choice));
        }
    });
}

engine::Routine SpeechCutScene::showHerReply(int choice) {
    TransformUtils::setShown(herReply(choice + 2 * currentSpeechIndex), true);
    co_await engine::seconds(kReplyDuration);
    // Raised only after the reply was looked up and its pause is over; advanceHisSpeech reads the
    // new value at once.
    ++currentSpeechIndex;
    advanceHisSpeech();
}

void SpeechCutScene::setCameraYaw(float yaw) {
    if (CameraMultiTarget* camera = CameraMultiTarget::onMainCamera(world())) {
        camera->Yaw = yaw;
    }
}

void SpeechCutScene::setButtonsShown(bool shown) {
    if (engine::Canvas* canvas = buttonCanvas.get()) {
        canvas->sceneObject().setActive(shown);
    }
}

SpeechBubble* SpeechCutScene::hisLine(int index) const {
    return bubbleAt(hisSpeechBubbles, index);
}

SpeechBubble* SpeechCutScene::herReply(int index) const {
    return bubbleAt(herSpeechBubbles, index);
}

void SpeechCutScene::describe(engine::TypeBuilder<SpeechCutScene>& type) {
    type.field("hisTypingSpeechBubble", &SpeechCutScene::hisTypingSpeechBubble)
        .field("hisSpeechBubbles", &SpeechCutScene::hisSpeechBubbles)
        .field("herSpeechBubbles", &SpeechCutScene::herSpeechBubbles)
        .field("topSelectionButton", &SpeechCutScene::topSelectionButton)
        .field("bottomSelectionButton", &SpeechCutScene::bottomSelectionButton)
        .field("buttonCanvas", &SpeechCutScene::buttonCanvas)
        .field("currentSpeechIndex", &SpeechCutScene::currentSpeechIndex)
        .field("yawEffectAngle", &SpeechCutScene::yawEffectAngle);
    type.method("handleTopButtonClicked", &SpeechCutScene::handleTopButtonClicked)
        .method("handleBottomButtonClicked", &SpeechCutScene::handleBottomButtonClicked)
        .method("advanceHisSpeech", &SpeechCutScene::advanceHisSpeech);
}

}  // namespace posegame
