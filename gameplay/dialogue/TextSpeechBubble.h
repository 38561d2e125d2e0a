#pragma once
// Puts a text bubble showing `message` over its own object while enabled (after its delay);
// hides it when disabled, fast under `fastHidingAnimation`. The message is read when the bubble
// appears. Placed in level templates. Main thread.

#include "gameplay/dialogue/SpeechBubbleRequester.h"

#include <string>

namespace posegame {

class TextSpeechBubble : public SpeechBubbleRequester {
public:
    std::string message;
    bool fastHidingAnimation = false;

    static void describe(engine::TypeBuilder<TextSpeechBubble>& type) {
        type.field("message", &TextSpeechBubble::message)
            .field("fastHidingAnimation", &TextSpeechBubble::fastHidingAnimation);
    }

protected:
    void addBubble(SpeechBubbleUI& hud) override;
    bool hidesFast() const override { return fastHidingAnimation; }
};

}  // namespace posegame
