/*
 * Applies the picture, sizes and tint once, when the base's start() calls startBubble(); fields
 * changed afterwards do not show. Any of the three images may be missing, and the others are still
 * set.
 */
#include "gameplay/hud/SpriteSpeechBubbleSprite.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace posegame {

namespace {

// Accepts a null image, so startBubble() can pass bg.get() unchecked.
void setSize(engine::Image* image, engine::Vec2 size) {
    auto* rect = image ? image->getComponent<engine::RectTransform>() : nullptr;
    if (rect) {
        rect->setSizeDelta(size);
    }
}

}  // namespace

void SpriteSpeechBubbleSprite::startBubble() {
    for (engine::Image* tinted : {bg.get(), tail.get()}) {
        if (tinted) {
            tinted->setColor(color);
        }
    }
    if (engine::Image* picture = fg.get()) {
        picture->setSprite(sprite);
        setSize(picture, {width, height});
    }
    // The margin is the total per axis, not per side: a 100 by 80 picture gets a 150 by 130
    // background.
    setSize(bg.get(), {width + kBackgroundMargin, height + kBackgroundMargin});
}

void SpriteSpeechBubbleSprite::describe(engine::TypeBuilder<SpriteSpeechBubbleSprite>& type) {
    type.field("bg", &SpriteSpeechBubbleSprite::bg)
        .field("fg", &SpriteSpeechBubbleSprite::fg)
        .field("tail", &SpriteSpeechBubbleSprite::tail)
        .field("sprite", &SpriteSpeechBubbleSprite::sprite)
        .field("width", &SpriteSpeechBubbleSprite::width)
        .field("height", &SpriteSpeechBubbleSprite::height)
        .field("color", &SpriteSpeechBubbleSprite::color);
}

}  // namespace posegame
