#include "gameplay/hud/HudTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "gameplay/hud/EmojiSpeechBubbleSprite.h"
#include "gameplay/hud/MessageFeedbackText.h"
#include "gameplay/hud/OverheadSpeechSprite.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "gameplay/hud/ProgressionPanel.h"
#include "gameplay/hud/SpeechBubbleUI.h"
#include "gameplay/hud/SpriteSpeechBubbleSprite.h"
#include "gameplay/hud/TextSpeechBubbleSprite.h"

namespace posegame {

void registerHudTypes(engine::TypeRegistry& types) {
    using Emoji = EmojiSpeechBubbleSprite::EmojiType;
    types.addEnum<Emoji>("EmojiType", {{Emoji::Scared, "Scared"},
                                       {Emoji::Angry, "Angry"},
                                       {Emoji::Hearts, "Hearts"},
                                       {Emoji::Happy, "Happy"},
                                       {Emoji::HeartsBlowKiss, "HeartsBlowKiss"},
                                       {Emoji::LaughHard, "LaughHard"},
                                       {Emoji::AngrySwearing, "AngrySwearing"},
                                       {Emoji::Content, "Content"},
                                       {Emoji::Sleep, "Sleep"},
                                       {Emoji::Crying, "Crying"},
                                       {Emoji::ExclamationMark, "ExclamationMark"},
                                       {Emoji::IceCream, "IceCream"},
                                       {Emoji::Heart, "Heart"},
                                       {Emoji::Shhh, "Shhh"},
                                       {Emoji::SadTear, "SadTear"},
                                       {Emoji::BrokenHeart, "BrokenHeart"},
                                       {Emoji::Dog, "Dog"},
                                       {Emoji::Run, "Run"},
                                       {Emoji::Soccer, "Soccer"},
                                       {Emoji::Fire, "Fire"},
                                       {Emoji::StarEyes, "StarEyes"},
                                       {Emoji::Ring, "Ring"}});
    types.add<OverheadSpeechSprite>("OverheadSpeechSprite");
    types.add<EmojiSpeechBubbleSprite, OverheadSpeechSprite>("EmojiSpeechBubbleSprite");
    types.add<TextSpeechBubbleSprite, OverheadSpeechSprite>("TextSpeechBubbleSprite");
    types.add<SpriteSpeechBubbleSprite, OverheadSpeechSprite>("SpriteSpeechBubbleSprite");
    types.add<MessageFeedbackText>("MessageFeedbackText");
    types.add<SpeechBubbleUI>("SpeechBubbleUI");
    types.add<BlendShapeGameplayUI, SpeechBubbleUI>("BlendShapeGameplayUI");
    types.add<ProgressionCircle>("ProgressionCircle");
    types.add<ProgressionPanel>("ProgressionPanel");
}

}  // namespace posegame
