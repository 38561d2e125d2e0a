#pragma once
// Puts a picture bubble (`sprite` at `width` x `height`, tinted `color`) over its own object
// while enabled (after its delay); hides it with the slow animation when disabled. Placed in
// level templates. Main thread.

#include "engine/core/Color.h"
#include "gameplay/dialogue/SpeechBubbleRequester.h"

#include <string>

namespace posegame {

class SpriteSpeechBubble : public SpeechBubbleRequester {
public:
    /// Sprite asset name.
    std::string sprite;
    float width = 0;
    float height = 0;
    engine::Color color = engine::Color::white();

    static void describe(engine::TypeBuilder<SpriteSpeechBubble>& type) {
        type.field("sprite", &SpriteSpeechBubble::sprite)
            .field("width", &SpriteSpeechBubble::width)
            .field("height", &SpriteSpeechBubble::height)
            .field("color", &SpriteSpeechBubble::color);
    }

protected:
    void addBubble(SpeechBubbleUI& hud) override;
};

}  // namespace posegame
