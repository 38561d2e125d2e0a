/*
 * Picks the picture of an emoji bubble from a list indexed by the enum's value. A list that is too
 * short is reported when the bubble is created, and again if the base's start() reaches
 * startBubble() with a type past its end. The type has to be set before start() runs, since a
 * later change to it does not alter the picture.
 */
#include "gameplay/hud/EmojiSpeechBubbleSprite.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace posegame {

void EmojiSpeechBubbleSprite::awake() {
    OverheadSpeechSprite::awake();
    if (static_cast<int>(emojiSprites.size()) < kEmojiTypeCount) {
        engine::Log::error(fmt::format(
            "EmojiSpeechBubbleSprite '{}': emojiSprites has {} pictures for {} emoji types; the "
            "types without one show no picture",
            name(), emojiSprites.size(), kEmojiTypeCount));
    }
}

const std::string* EmojiSpeechBubbleSprite::spriteOf(EmojiType type) const {
    // A negative value becomes a huge unsigned one, so a single comparison rejects both ends. With
    // 20 pictures, Ring (21) gives nullptr.
    auto index = static_cast<std::size_t>(type);
    return index < emojiSprites.size() ? &emojiSprites[index] : nullptr;
}

void EmojiSpeechBubbleSprite::startBubble() {
    engine::Image* image = emojiImage.get();
    if (!image) {
        return;
    }
    const std::string* picture = spriteOf(emojiType);
    if (!picture) {
        engine::Log::error(fmt::format("EmojiSpeechBubbleSprite '{}': no picture for emoji type {}",
                                       name(), static_cast<int>(emojiType)));
        // Otherwise the image would go on showing whatever sprite the template gave it.
        image->setEnabled(false);
        return;
    }
    image->setSprite(*picture);
}

void EmojiSpeechBubbleSprite::describe(engine::TypeBuilder<EmojiSpeechBubbleSprite>& type) {
    type.field("emojiImage", &EmojiSpeechBubbleSprite::emojiImage)
        .field("emojiType", &EmojiSpeechBubbleSprite::emojiType)
        .field("emojiSprites", &EmojiSpeechBubbleSprite::emojiSprites);
}

}  // namespace posegame
