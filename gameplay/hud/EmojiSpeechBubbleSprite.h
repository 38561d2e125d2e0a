#pragma once
// A bubble showing one emoji over a character: `emojiImage` shows the picture of `emojiType`
// from `emojiSprites` (indexed by the type's value) when the bubble starts. A template of the HUD;
// SpeechBubbleUI makes the copies. Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/hud/OverheadSpeechSprite.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace posegame {

class EmojiSpeechBubbleSprite : public OverheadSpeechSprite {
public:
    enum class EmojiType {
        Scared,
        Angry,
        Hearts,
        Happy,
        HeartsBlowKiss,
        LaughHard,
        AngrySwearing,
        Content,
        Sleep,
        Crying,
        ExclamationMark,
        IceCream,
        Heart,
        Shhh,
        SadTear,
        BrokenHeart,
        Dog,
        Run,
        Soccer,
        Fire,
        StarEyes,
        Ring
    };
    static constexpr int kEmojiTypeCount = 22;

    engine::Ref<engine::Image> emojiImage;
    EmojiType emojiType = EmojiType::Scared;
    /// Sprite asset names, one per EmojiType value in order.
    std::vector<std::string> emojiSprites;

    /// Creation hook: the base's, then a content error when `emojiSprites` lacks a picture for
    /// some EmojiType value.
    void awake() override;

    /// The picture of `type`, or nullptr when the list has none for it.
    const std::string* spriteOf(EmojiType type) const;

    static void describe(engine::TypeBuilder<EmojiSpeechBubbleSprite>& type);

protected:
    /// Shows the picture of emojiType; a type without a picture is reported and shows none.
    void startBubble() override;
};

}  // namespace posegame
