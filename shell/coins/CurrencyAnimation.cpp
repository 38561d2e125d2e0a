/*
 * Sends coin images flying between two transforms. For each coin a copy of the template is spawned
 * with a random size, given its optional fade and shrink tweens, and moved by a further tween that
 * destroys it at the end. The tweens outlive the call, so the callbacks hold the coin through a
 * Ref and the progress value through a shared pointer.
 */
#include "shell/coins/CurrencyAnimation.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "shell/utils/RandomUtils.h"

#include <memory>

namespace posegame {

namespace {

constexpr float kScaleMin = 0.75f;
constexpr float kScaleMax = 1.25f;
constexpr float kStretchMin = 0.75f;
constexpr float kStretchMax = 1.5f;

}  // namespace

// The coins all start in the same call and spread out only through their random size, travel time
// and easing blend. A count of 0 or less spawns nothing.
void CurrencyAnimation::animateCurrency(const engine::Transform& from, const engine::Transform& to,
                                        int count) {
    for (int i = 0; i < count; ++i) {
        animateCurrencyInstance(from, to);
    }
}

void CurrencyAnimation::animateCurrencyInstance(const engine::Transform& from,
                                                const engine::Transform& to) {
    engine::Image* coinTemplate = currencyEffectImage.get();
    if (!coinTemplate) {
        return;
    }
    // Both end points are copied as values, so the flight does not follow a transform that moves
    // later and does not need either transform to stay alive.
    engine::Vec3 start = from.position();
    engine::Vec3 end = to.position();
    engine::SceneObject& copy = spawnCoin(coinTemplate->sceneObject(), start);
    auto& tweens = world().service<engine::TweenManager>();
    // The copy has an Image to dereference because the object copied is the one that carries the
    // template Image.
    fadeOrShrink(*copy.getComponent<engine::Image>());

    // Drawn once per coin: 0 gives a straight vertical travel, 1 follows the ease fully.
    float blend = RandomUtils::getRange(easeScaleMin, easeScaleMax);
    auto t = std::make_shared<float>(0);
    engine::Ref<engine::SceneObject> flying(&copy);
    engine::Ease curve = ease;
    // The tween drives only the number t from 0 to 1, and the position is worked out from it on
    // each update. With the default duration of 1.5 s, the stretch gives travel times from 1.125 s
    // to 2.25 s.
    tweens
        .to([t] { return *t; }, [t](float value) { *t = value; }, 1.0f,
            duration * RandomUtils::getRange(kStretchMin, kStretchMax))
        .setTarget(engine::Ref<engine::Object>(&copy))
        .onUpdate([flying, t, start, end, blend, curve] {
            if (engine::SceneObject* object = flying.get()) {
                // Height mixes a linear and an eased value. With linearY 4, easedY 6 and blend 0.5
                // the coin is at 5. An ease such as InOutBack can carry it past either end on the
                // way. x stays linear and z keeps its starting value.
                float linearY = start.y + (end.y - start.y) * *t;
                float easedY = start.y + (end.y - start.y) * engine::ease(curve, *t);
                engine::Vec3 at{start.x + (end.x - start.x) * *t,
                                blend * easedY + (1 - blend) * linearY, start.z};
                object->transform().setPosition(at);
            }
        })
        .onComplete([flying] {
            // The coin may already be gone, for instance with its screen, so it is looked up again
            // before being destroyed.
            if (engine::SceneObject* object = flying.get()) {
                object->world()->destroy(*object);
            }
        });
}

// Works without a CurrencyAnimation instance, taking world and services from the template, which
// must therefore belong to a world.
engine::SceneObject& CurrencyAnimation::spawnCoin(const engine::SceneObject& coinTemplate,
                                                  engine::Vec3 position) {
    engine::World& world = *coinTemplate.world();
    engine::SceneObject& copy = world.service<engine::AssetLibrary>().instantiate(
        coinTemplate, position, engine::math::kIdentity, coinTemplate.transform().parent());
    // The template is inactive, so its copy has to be switched on to be seen.
    copy.setActive(true);
    // The factor multiplies the template's own scale: a template at 2 gives coins between 1.5 and
    // 2.5.
    copy.transform().setLocalScale(copy.transform().localScale() *
                                   RandomUtils::getRange(kScaleMin, kScaleMax));
    if (engine::Image* image = copy.getComponent<engine::Image>()) {
        engine::tweens::fade(world.service<engine::TweenManager>(), *image, 1, kFadeInDuration);
    }
    return copy;
}

// Both effects wait for the first half of the duration and run through the second: with 1.5 s they
// start at 0.75 s and last 0.75 s. The times come from the plain duration, not from the coin's
// stretched travel time. Both flags may be set together.
void CurrencyAnimation::fadeOrShrink(engine::Image& coin) {
    auto& tweens = world().service<engine::TweenManager>();
    float half = duration / 2;
    if (fadeout) {
        engine::tweens::fade(tweens, coin, 0, half).setDelay(half);
    }
    if (scaleout) {
        engine::tweens::scale(tweens, coin.transform(), 0.0f, half).setDelay(half);
    }
}

void CurrencyAnimation::describe(engine::TypeBuilder<CurrencyAnimation>& type) {
    using C = CurrencyAnimation;
    type.field("currencyEffectImage", &C::currencyEffectImage)
        .field("ease", &C::ease)
        .field("easeScaleMin", &C::easeScaleMin)
        .field("easeScaleMax", &C::easeScaleMax)
        .field("duration", &C::duration)
        .field("fadeout", &C::fadeout)
        .field("scaleout", &C::scaleout);
}

}  // namespace posegame
