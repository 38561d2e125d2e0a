#pragma once
// Sets the message of a TextSpeechBubble: when enabled, and through setText from scene events.
// A bubble already on screen keeps the message it appeared with. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/dialogue/TextSpeechBubble.h"

#include <string>

namespace posegame {

class SetSpeechBubbleText : public engine::Behaviour {
public:
    engine::Ref<TextSpeechBubble> bubble;
    std::string text;

    void onEnable() override { applyText(); }
    /// `text` = t, and the bubble's message = t.
    void setText(std::string t) {
        text = std::move(t);
        applyText();
    }

    static void describe(engine::TypeBuilder<SetSpeechBubbleText>& type) {
        type.field("bubble", &SetSpeechBubbleText::bubble)
            .field("text", &SetSpeechBubbleText::text);
        type.method("setText", &SetSpeechBubbleText::setText);
    }

private:
    void applyText() {
        if (TextSpeechBubble* target = bubble.get()) {
            target->message = text;
        }
    }
};

}  // namespace posegame
