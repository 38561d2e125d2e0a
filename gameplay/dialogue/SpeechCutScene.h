#pragma once
// A dialogue step of a level's chain: his lines appear one by one, each after 1.5 s of a typing
// bubble; for each line with a pair of replies of hers the player picks the top or the bottom
// one on two buttons, and the chosen reply decides what follows (SpeechBubble). The camera
// turns by -yawEffectAngle while the player chooses and by +yawEffectAngle after. Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/dialogue/SpeechBubble.h"

#include <vector>

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace posegame {

class SpeechCutScene : public CutScene {
public:
    /// Seconds the typing bubble shows before his line.
    static constexpr float kTypingDuration = 1.5f;
    /// Seconds between her reply and his next line.
    static constexpr float kReplyDuration = 0.5f;

    engine::Ref<SpeechBubble> hisTypingSpeechBubble;
    /// His lines in order.
    std::vector<engine::Ref<SpeechBubble>> hisSpeechBubbles;
    /// Her replies in pairs: 2i (top) and 2i + 1 (bottom) answer his line i.
    std::vector<engine::Ref<SpeechBubble>> herSpeechBubbles;
    engine::Ref<engine::Button> topSelectionButton;
    engine::Ref<engine::Button> bottomSelectionButton;
    engine::Ref<engine::Canvas> buttonCanvas;
    int currentSpeechIndex = 0;
    /// Degrees.
    float yawEffectAngle = 10;

    /// Creation hook: the base's, then a content error for missing bubbles and for a reply
    /// that would lead to a line of his the list lacks.
    void awake() override;
    /// Hides every bubble and the buttons, then starts his first line.
    void start() override;

    void handleTopButtonClicked() { advanceHerSpeech(0); }
    void handleBottomButtonClicked() { advanceHerSpeech(1); }
    /// Starts his line currentSpeechIndex.
    void advanceHisSpeech();
    /// The player chose reply `choice` (0 top, 1 bottom) to his current line.
    void advanceHerSpeech(int choice);

    static void describe(engine::TypeBuilder<SpeechCutScene>& type);

private:
    engine::Routine showHisLine();
    engine::Routine showHerReply(int choice);
    void offerReplies(int line);
    void setCameraYaw(float yaw);
    void setButtonsShown(bool shown);
    SpeechBubble* hisLine(int index) const;
    SpeechBubble* herReply(int index) const;
    void reportContentError(const std::string& reason) const;
};

}  // namespace posegame
