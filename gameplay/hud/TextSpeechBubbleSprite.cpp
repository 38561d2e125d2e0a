/*
 * Puts a message into the text and fits the background's width to it, leaving the height alone.
 * updateText() does the work both at the start and after setMessage().
 */
#include "gameplay/hud/TextSpeechBubbleSprite.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace posegame {

void TextSpeechBubbleSprite::setMessage(std::string newMessage) {
    message = std::move(newMessage);
    updateText();
}

void TextSpeechBubbleSprite::updateText() {
    engine::Text* shown = text.get();
    if (!shown) {
        return;
    }
    shown->setText(message);
    // Read after setText(), so that it measures the new message, and before the font size changes
    // below. A width of 200 gives a background of 275.
    float width = shown->preferredWidth();
    if (message.find('\n') != std::string::npos) {
        shown->setFontSize(kMultiLineFontSize);
    }
    engine::Image* background = bg.get();
    auto* rect = background ? background->getComponent<engine::RectTransform>() : nullptr;
    if (rect) {
        rect->setSizeDelta({width + kBackgroundPadding, rect->sizeDelta().y});
    }
}

void TextSpeechBubbleSprite::describe(engine::TypeBuilder<TextSpeechBubbleSprite>& type) {
    type.field("bg", &TextSpeechBubbleSprite::bg)
        .field("text", &TextSpeechBubbleSprite::text)
        .field("message", &TextSpeechBubbleSprite::message);
    type.method("setMessage", &TextSpeechBubbleSprite::setMessage);
}

}  // namespace posegame
