#pragma once
// Base of the in-level HUD: places emoji, text and picture bubbles over scene objects, made
// from its templates beside `speechBubbleReferenceTransform`, and hides them again. The
// requesters of a level template call it when they are enabled and disabled. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/hud/EmojiSpeechBubbleSprite.h"
#include "gameplay/hud/SpriteSpeechBubbleSprite.h"
#include "gameplay/hud/TextSpeechBubbleSprite.h"

#include <string>

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace posegame {

class SpeechBubbleUI : public engine::Behaviour {
public:
    /// Seconds and easing of the hide: fast 0.25 s OutSine, else 1 s InBack.
    static constexpr float kFastHideDuration = 0.25f;
    static constexpr float kSlowHideDuration = 1.0f;

    engine::Ref<EmojiSpeechBubbleSprite> emojiSpeechBubbleSpritePrefab;
    engine::Ref<TextSpeechBubbleSprite> textSpeechBubbleSpritePrefab;
    engine::Ref<SpriteSpeechBubbleSprite> spriteSpeechBubbleSpritePrefab;
    /// New bubbles are made at its position, as children of its parent.
    engine::Ref<engine::Transform> speechBubbleReferenceTransform;

    /// A new bubble following `followedTransform`; nullptr (and an error) without its template
    /// or the reference transform.
    EmojiSpeechBubbleSprite* addEmojiSpeechBubble(engine::Transform& followedTransform,
                                                  EmojiSpeechBubbleSprite::EmojiType emojiType,
                                                  engine::Camera* optionalCamera);
    TextSpeechBubbleSprite* addTextSpeechBubble(engine::Transform& followedTransform,
                                                const std::string& message,
                                                engine::Camera* optionalCamera);
    SpriteSpeechBubbleSprite* addSpriteSpeechBubble(engine::Transform& followedTransform,
                                                    const std::string& sprite, float width,
                                                    float height, engine::Color color,
                                                    engine::Camera* optionalCamera);
    /// Hides every active bubble under the HUD (depth 5) that follows `followedTransform`.
    void removeSpeechBubble(const engine::Transform& followedTransform, bool fastHidingAnimation);
    /// Scales the bubble to 0 and then destroys its object; a bubble already being hidden
    /// keeps its first hide.
    void hideSpeechBubble(OverheadSpeechSprite& bubble, bool fastHidingAnimation);

    /// The HUD among the scene roots and two levels below them, or nullptr.
    static SpeechBubbleUI* find(engine::World& world);

    static void describe(engine::TypeBuilder<SpeechBubbleUI>& type);

private:
    /// An inactive copy of `prefab` at the reference transform, following `followed`.
    template <class T>
    T* copyOf(const engine::Ref<T>& prefab, engine::Transform& followed,
              engine::Camera* optionalCamera);
};

}  // namespace posegame
