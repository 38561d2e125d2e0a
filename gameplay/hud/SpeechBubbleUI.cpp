/*
 * Makes bubbles over scene objects by copying templates, and takes them away with a shrinking
 * tween. Each add method gets its copy from copyOf(), fills in the fields of its bubble type and
 * activates the object last. No list of bubbles is kept: removeSpeechBubble() searches the
 * hierarchy and compares followedTransform. Hiding is handed to a sequence that ends by destroying
 * the object, and the bubble's own hiding flag keeps a second sequence from starting.
 */
#include "gameplay/hud/SpeechBubbleUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <vector>

namespace posegame {

namespace {

// New bubbles are children of the reference transform's parent, so that parent has to lie within
// reach of this depth under the HUD for removeSpeechBubble() to find them.
constexpr int kBubbleSearchDepth = 5;
// The HUD is searched among the scene roots and two levels below them.
constexpr int kHudSearchDepth = 3;

}  // namespace

template <class T>
T* SpeechBubbleUI::copyOf(const engine::Ref<T>& prefab, engine::Transform& followed,
                          engine::Camera* optionalCamera) {
    const T* original = prefab.get();
    engine::Transform* reference = speechBubbleReferenceTransform.get();
    if (!original || !reference) {
        engine::Log::error(fmt::format(
            "SpeechBubbleUI '{}' lacks the bubble template or speechBubbleReferenceTransform: "
            "'{}' gets no bubble",
            name(), followed.sceneObject().name()));
        return nullptr;
    }
    auto& assets = world().service<engine::AssetLibrary>();
    engine::SceneObject& copy = assets.instantiate(original->sceneObject(), reference->position(),
                                                   engine::math::kIdentity, reference->parent());
    // Used without a null check because `original` is itself a T on the object being copied, so
    // the copy's root carries one too.
    auto* bubble = copy.getComponent<T>();
    bubble->followedTransform = &followed;
    // A null camera is passed on as it is; place() then falls back to the main camera.
    bubble->optionalCamera = optionalCamera;
    return bubble;
}

EmojiSpeechBubbleSprite* SpeechBubbleUI::addEmojiSpeechBubble(
    engine::Transform& followedTransform, EmojiSpeechBubbleSprite::EmojiType emojiType,
    engine::Camera* optionalCamera) {
    auto* bubble = copyOf(emojiSpeechBubbleSpritePrefab, followedTransform, optionalCamera);
    if (bubble) {
        bubble->emojiType = emojiType;
        // Activated after emojiType is set, because startBubble() reads the type once, when the
        // bubble starts.
        bubble->sceneObject().setActive(true);
    }
    return bubble;
}

TextSpeechBubbleSprite* SpeechBubbleUI::addTextSpeechBubble(engine::Transform& followedTransform,
                                                            const std::string& message,
                                                            engine::Camera* optionalCamera) {
    auto* bubble = copyOf(textSpeechBubbleSpritePrefab, followedTransform, optionalCamera);
    if (bubble) {
        bubble->message = message;
        // The message is shown when the bubble starts; to change it afterwards, call setMessage(),
        // as assigning the field does not refresh the text.
        bubble->sceneObject().setActive(true);
    }
    return bubble;
}

SpriteSpeechBubbleSprite* SpeechBubbleUI::addSpriteSpeechBubble(
    engine::Transform& followedTransform, const std::string& sprite, float width, float height,
    engine::Color color, engine::Camera* optionalCamera) {
    auto* bubble = copyOf(spriteSpeechBubbleSpritePrefab, followedTransform, optionalCamera);
    if (bubble) {
        bubble->sprite = sprite;
        bubble->width = width;
        bubble->height = height;
        bubble->color = color;
        // All four fields have to be in place by now: startBubble() applies them once and does not
        // look at them again.
        bubble->sceneObject().setActive(true);
    }
    return bubble;
}

void SpeechBubbleUI::removeSpeechBubble(const engine::Transform& followedTransform,
                                        bool fastHidingAnimation) {
    std::vector<OverheadSpeechSprite*> bubbles;
    TransformUtils::findAll<OverheadSpeechSprite>(&transform(), bubbles, kBubbleSearchDepth, false);
    for (OverheadSpeechSprite* bubble : bubbles) {
        // There is no stop at the first match, so an emoji and a text bubble over the same object
        // both go. One that is still shrinking can be found again, and hideSpeechBubble() ignores
        // it.
        if (bubble->followedTransform == &followedTransform) {
            hideSpeechBubble(*bubble, fastHidingAnimation);
        }
    }
}

void SpeechBubbleUI::hideSpeechBubble(OverheadSpeechSprite& bubble, bool fastHidingAnimation) {
    if (bubble.isHiding()) {
        return;
    }
    // Comes before the new tween is made, so that the pop-in is stopped and a repeated request
    // returns early.
    bubble.markHiding();
    auto& tweens = world().service<engine::TweenManager>();
    float duration = fastHidingAnimation ? kFastHideDuration : kSlowHideDuration;
    engine::Ease ease = fastHidingAnimation ? engine::Ease::OutSine : engine::Ease::InBack;
    // The callback runs up to 1 s later, when the object may already have been destroyed by other
    // means, so it holds a Ref and checks it instead of keeping a plain pointer.
    engine::Ref<engine::SceneObject> object = &bubble.sceneObject();
    engine::World* owner = &world();
    // The steps run in order: a fast hide shrinks for 0.25 s and only then destroys the object.
    tweens.sequence()
        .append(engine::tweens::scale(tweens, bubble.transform(), 0.0f, duration).setEase(ease))
        .appendCallback([owner, object] {
            if (engine::SceneObject* alive = object.get()) {
                owner->destroy(*alive);
            }
        })
        .setTarget(&bubble);
}

SpeechBubbleUI* SpeechBubbleUI::find(engine::World& world) {
    return TransformUtils::findInScene<SpeechBubbleUI>(world, kHudSearchDepth, false);
}

void SpeechBubbleUI::describe(engine::TypeBuilder<SpeechBubbleUI>& type) {
    type.field("emojiSpeechBubbleSpritePrefab", &SpeechBubbleUI::emojiSpeechBubbleSpritePrefab)
        .field("textSpeechBubbleSpritePrefab", &SpeechBubbleUI::textSpeechBubbleSpritePrefab)
        .field("spriteSpeechBubbleSpritePrefab", &SpeechBubbleUI::spriteSpeechBubbleSpritePrefab)
        .field("speechBubbleReferenceTransform", &SpeechBubbleUI::speechBubbleReferenceTransform);
}

}  // namespace posegame
