#pragma once
// A reply that ends the dialogue: choosing it neither continues nor fails; scene events of the
// template take over. Main thread.

#include "gameplay/dialogue/SpeechBubble.h"

namespace posegame {

class SelfieSpeechBubble : public SpeechBubble {
public:
    void advanceSpeechBubble(std::function<void()> actionCallbackToAdvanceSpeech) override {}

    static void describe(engine::TypeBuilder<SelfieSpeechBubble>& type) {}
};

}  // namespace posegame
