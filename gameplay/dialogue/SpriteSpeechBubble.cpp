/*
 * Turns the base's delayed show into a request for a picture bubble.
 */
#include "gameplay/dialogue/SpriteSpeechBubble.h"

#include "gameplay/hud/SpeechBubbleUI.h"

namespace posegame {

void SpriteSpeechBubble::addBubble(SpeechBubbleUI& hud) {
    hud.addSpriteSpeechBubble(transform(), sprite, width, height, color, optionalCamera.get());
}

}  // namespace posegame
