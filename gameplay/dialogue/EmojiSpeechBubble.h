#pragma once
// Puts an emoji bubble of `type` over its own object while enabled (after its delay); hides it
// with the slow animation when disabled. Placed in level templates. Main thread.

#include "gameplay/dialogue/SpeechBubbleRequester.h"
#include "gameplay/hud/EmojiSpeechBubbleSprite.h"

namespace posegame {

class EmojiSpeechBubble : public SpeechBubbleRequester {
public:
    /// Content names it "emojiType" ("type" names the component's class there).
    EmojiSpeechBubbleSprite::EmojiType type = EmojiSpeechBubbleSprite::EmojiType::Scared;

    static void describe(engine::TypeBuilder<EmojiSpeechBubble>& builder) {
        builder.field("emojiType", &EmojiSpeechBubble::type);
    }

protected:
    void addBubble(SpeechBubbleUI& hud) override;
};

}  // namespace posegame
