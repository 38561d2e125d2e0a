/*
 * Enters the dialogue components into the type registry, each under the name of its class.
 * SpeechBubble and SpeechBubbleRequester are added before the types that name them as base, and a
 * new derived type has to go below its base to keep that order.
 */
#include "gameplay/dialogue/DialogueTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/dialogue/EmojiSpeechBubble.h"
#include "gameplay/dialogue/MessageFeedback.h"
#include "gameplay/dialogue/SelfieSpeechBubble.h"
#include "gameplay/dialogue/SetSpeechBubbleText.h"
#include "gameplay/dialogue/SpeechBubble.h"
#include "gameplay/dialogue/SpeechBubbleRequester.h"
#include "gameplay/dialogue/SpeechCutScene.h"
#include "gameplay/dialogue/SpriteSpeechBubble.h"
#include "gameplay/dialogue/TextSpeechBubble.h"

namespace posegame {

void registerDialogueTypes(engine::TypeRegistry& types) {
    types.add<SpeechBubble>("SpeechBubble");
    types.add<SelfieSpeechBubble, SpeechBubble>("SelfieSpeechBubble");
    // CutScene is named as the base but is not added by this function, so the bases-first order
    // also depends on when the caller runs it.
    types.add<SpeechCutScene, CutScene>("SpeechCutScene");
    types.add<SpeechBubbleRequester>("SpeechBubbleRequester");
    types.add<EmojiSpeechBubble, SpeechBubbleRequester>("EmojiSpeechBubble");
    types.add<TextSpeechBubble, SpeechBubbleRequester>("TextSpeechBubble");
    types.add<SpriteSpeechBubble, SpeechBubbleRequester>("SpriteSpeechBubble");
    types.add<SetSpeechBubbleText>("SetSpeechBubbleText");
    types.add<MessageFeedback>("MessageFeedback");
}

}  // namespace posegame
