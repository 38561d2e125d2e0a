/*
 * Turns the base's delayed show into a request for a text bubble.
 */
#include "gameplay/dialogue/TextSpeechBubble.h"

#include "gameplay/hud/SpeechBubbleUI.h"

namespace posegame {

void TextSpeechBubble::addBubble(SpeechBubbleUI& hud) {
    hud.addTextSpeechBubble(transform(), message, optionalCamera.get());
}

}  // namespace posegame
