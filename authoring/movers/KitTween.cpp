/*
 * Changes one value of a transform or camera rig for the mover components. Each entry point tests
 * the duration first: at 0 or below it writes through directly and returns an empty handle,
 * otherwise it gets a tween from the world's TweenManager, sets the ease and returns the handle.
 * No state is kept here, so a caller that wants to stop a tween must hold on to that handle.
 */
#include "authoring/movers/KitTween.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace posegame {
namespace {

engine::TweenManager& tweensOf(const engine::Transform& transform) {
    return transform.world().service<engine::TweenManager>();
}

engine::Tween eased(engine::Tween tween, engine::Ease ease) {
    tween.setEase(ease);
    return tween;
}

}  // namespace

engine::Tween KitTween::moveTo(engine::Transform& transform, engine::Vec3 end, bool local,
                               float duration, engine::Ease ease) {
    if (duration <= 0) {
        local ? transform.setLocalPosition(end) : transform.setPosition(end);
        return {};
    }
    engine::TweenManager& tweens = tweensOf(transform);
    return eased(local ? engine::tweens::localMove(tweens, transform, end, duration)
                       : engine::tweens::move(tweens, transform, end, duration),
                 ease);
}

engine::Tween KitTween::moveBy(engine::Transform& transform, engine::Vec3 offset, float duration,
                               engine::Ease ease) {
    if (duration <= 0) {
        transform.setPosition(transform.position() + offset);
        return {};
    }
    engine::Tween tween = engine::tweens::move(tweensOf(transform), transform, offset, duration);
    // The call above took `offset` as its end value; relative mode makes it count from the start
    // position. From x = 3 with an offset of 2 the object ends at 5, as in the immediate branch.
    tween.setRelative();
    return eased(tween, ease);
}

engine::Tween KitTween::rotateTo(engine::Transform& transform, engine::Quat end, bool local,
                                 float duration, engine::Ease ease) {
    if (duration <= 0) {
        local ? transform.setLocalRotation(end) : transform.setRotation(end);
        return {};
    }
    engine::TweenManager& tweens = tweensOf(transform);
    return eased(local ? engine::tweens::localRotate(tweens, transform, end, duration)
                       : engine::tweens::rotate(tweens, transform, end, duration),
                 ease);
}

engine::Tween KitTween::rotateBy(engine::Transform& transform, engine::Vec3 degrees, bool local,
                                 float duration, engine::Ease ease) {
    const engine::Space space = local ? engine::Space::Self : engine::Space::World;
    if (duration <= 0) {
        transform.rotate(degrees, space);
        return {};
    }
    // The angles are passed on as given, since a finished end rotation could not tell a 360 degree
    // turn from none.
    return eased(engine::tweens::rotateBy(tweensOf(transform), transform, degrees, duration, space),
                 ease);
}

engine::Tween KitTween::scaleTo(engine::Transform& transform, engine::Vec3 end, float duration,
                                engine::Ease ease) {
    if (duration <= 0) {
        transform.setLocalScale(end);
        return {};
    }
    return eased(engine::tweens::scale(tweensOf(transform), transform, end, duration), ease);
}

engine::Tween KitTween::angleTo(CameraMultiTarget& rig, float CameraMultiTarget::*angle, float end,
                                float duration, engine::Ease ease) {
    if (duration <= 0) {
        rig.*angle = end;
        return {};
    }
    // Both callbacks capture this reference instead of `rig` and test it on each call: once the
    // rig is gone the getter yields 0 and the setter writes nothing.
    engine::Ref<CameraMultiTarget> target(&rig);
    engine::Tween tween = rig.world().service<engine::TweenManager>().to(
        [target, angle] { return target ? target.get()->*angle : 0.0f; },
        [target, angle](const float& value) {
            if (CameraMultiTarget* live = target.get()) {
                live->*angle = value;
            }
        },
        end, duration);
    // The callbacks alone do not tell the manager which object they change; this ties the tween to
    // the rig, so that it ends with it.
    tween.setTarget(engine::Ref<engine::Object>(&rig));
    return eased(tween, ease);
}

}  // namespace posegame
