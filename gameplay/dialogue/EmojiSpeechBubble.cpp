/*
 * Turns the base's delayed show into a request for an emoji bubble.
 */
#include "gameplay/dialogue/EmojiSpeechBubble.h"

#include "gameplay/hud/SpeechBubbleUI.h"

namespace posegame {

void EmojiSpeechBubble::addBubble(SpeechBubbleUI& hud) {
    hud.addEmojiSpeechBubble(transform(), type, optionalCamera.get());
}

}  // namespace posegame
