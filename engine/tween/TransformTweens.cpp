/*
 * Builds transform tweens out of the manager's generic ones by supplying a getter and a setter for
 * position, rotation or scale. The public functions choose world or local space and an axis, and
 * those that share a shape go through the helpers in the unnamed namespace. The lambdas hold a Ref
 * by value, because they run in later passes, long after the call that made them has returned. The
 * same Ref is set as the tween's target, which ties the tween to the transform's life.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"

namespace engine::tweens {
namespace {

// Tweens one component of a position as a float; `axis` indexes the vector, 0 for x, 1 for y and 2
// for z.
Tween moveAxis(TweenManager& tweens, Transform& transform, int axis, float end, float duration,
               bool local) {
    Ref<Transform> ref(transform);
    // Getter and setter each copy this reader, so both work in the same space; mixing them would
    // write a world value into a local position or the reverse.
    auto read = [ref, local] { return local ? ref->localPosition() : ref->position(); };
    return tweens
        .to([read, axis] { return read()[axis]; },
            [read, ref, axis, local](float value) {
                // Reads the whole position afresh at each step and replaces one component. With
                // the position at (1, 5, 2) and axis 0, a value of 3 writes (3, 5, 2), so a moveX
                // and a moveY can run together without undoing each other.
                Vec3 position = read();
                position[axis] = value;
                local ? ref->setLocalPosition(position) : ref->setPosition(position);
            },
            end, duration)
        .setTarget(ref);
}

// Hands the end over as angles rather than a quaternion, so that `mode` can still tell a full turn
// from none.
Tween rotateEuler(TweenManager& tweens, Transform& transform, Vec3 endDegrees, float duration,
                  RotateMode mode, bool local) {
    Ref<Transform> ref(transform);
    return tweens
        .toEuler(
            [ref, local] { return local ? ref->localRotation() : ref->rotation(); },
            [ref, local](const Quat& q) { local ? ref->setLocalRotation(q) : ref->setRotation(q); },
            endDegrees, duration, mode)
        .setTarget(ref);
}

// Takes no RotateMode, since a quaternion end holds an orientation and not a count of turns.
Tween rotateQuat(TweenManager& tweens, Transform& transform, Quat end, float duration, bool local) {
    Ref<Transform> ref(transform);
    return tweens
        .to([ref, local] { return local ? ref->localRotation() : ref->rotation(); },
            [ref, local](const Quat& q) { local ? ref->setLocalRotation(q) : ref->setRotation(q); },
            end, duration)
        .setTarget(ref);
}

}  // namespace

// Drives all three components as one value, so each step overwrites whatever else moved the
// transform since the last one; moveAxis keeps the other two.
Tween move(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    Ref<Transform> ref(transform);
    return tweens
        .to([ref] { return ref->position(); }, [ref](Vec3 p) { ref->setPosition(p); }, end,
            duration)
        .setTarget(ref);
}

Tween moveX(TweenManager& tweens, Transform& transform, float end, float duration) {
    return moveAxis(tweens, transform, 0, end, duration, false);
}
Tween moveY(TweenManager& tweens, Transform& transform, float end, float duration) {
    return moveAxis(tweens, transform, 1, end, duration, false);
}
Tween moveZ(TweenManager& tweens, Transform& transform, float end, float duration) {
    return moveAxis(tweens, transform, 2, end, duration, false);
}

Tween localMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    Ref<Transform> ref(transform);
    return tweens
        .to([ref] { return ref->localPosition(); }, [ref](Vec3 p) { ref->setLocalPosition(p); },
            end, duration)
        .setTarget(ref);
}

Tween localMoveX(TweenManager& tweens, Transform& transform, float end, float duration) {
    return moveAxis(tweens, transform, 0, end, duration, true);
}
Tween localMoveY(TweenManager& tweens, Transform& transform, float end, float duration) {
    return moveAxis(tweens, transform, 1, end, duration, true);
}
Tween localMoveZ(TweenManager& tweens, Transform& transform, float end, float duration) {
    return moveAxis(tweens, transform, 2, end, duration, true);
}

Tween rotate(TweenManager& tweens, Transform& transform, Vec3 endDegrees, float duration,
             RotateMode mode) {
    return rotateEuler(tweens, transform, endDegrees, duration, mode, false);
}
Tween rotate(TweenManager& tweens, Transform& transform, Quat end, float duration) {
    return rotateQuat(tweens, transform, end, duration, false);
}
Tween localRotate(TweenManager& tweens, Transform& transform, Vec3 endDegrees, float duration,
                  RotateMode mode) {
    return rotateEuler(tweens, transform, endDegrees, duration, mode, true);
}
Tween localRotate(TweenManager& tweens, Transform& transform, Quat end, float duration) {
    return rotateQuat(tweens, transform, end, duration, true);
}

// Unlike rotateEuler, it never writes an absolute rotation: the tweened value is the turn itself,
// and the setter works the change into whatever rotation the transform has at that step.
Tween rotateBy(TweenManager& tweens, Transform& transform, Vec3 byDegrees, float duration,
               Space space, RotateMode mode) {
    Ref<Transform> ref(transform);
    // The tween runs from no turn to the whole turn; each step applies what it adds to the
    // turn already applied, on the world side or the object's own side of the rotation.
    Quat applied = math::kIdentity;
    // `mutable` lets the lambda update its own copy of `applied`, which carries the turn from one
    // step to the next; the local variable above only seeds it.
    auto addTurn = [ref, space, applied](const Quat& turn) mutable {
        if (space == Space::World) {
            // Multiplying on the left turns about the world axes. If 30 degrees about Y are
            // applied and `turn` is now 45, the product turn * inverse(applied) is the missing 15
            // degrees, put on top of the current rotation.
            ref->setRotation(turn * glm::inverse(applied) * ref->rotation());
        } else {
            // Multiplying on the right turns about the object's own axes: the inverse takes the
            // earlier turn off that side, then the new whole turn goes on.
            ref->setLocalRotation(ref->localRotation() * glm::inverse(applied) * turn);
        }
        // Must come after the rotation is written, since both branches need the previous turn;
        // without it each step would add the whole turn so far again.
        applied = turn;
    };
    // The getter gives identity whatever the transform's rotation is, so `byDegrees` is measured
    // from no turn.
    return tweens
        .toEuler([] { return math::kIdentity; }, std::move(addTurn), byDegrees, duration, mode)
        .setTarget(ref);
}

Tween scale(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    Ref<Transform> ref(transform);
    return tweens
        .to([ref] { return ref->localScale(); }, [ref](Vec3 s) { ref->setLocalScale(s); }, end,
            duration)
        .setTarget(ref);
}

Tween scale(TweenManager& tweens, Transform& transform, float end, float duration) {
    // The explicit Vec3 fills all three components, 2 becoming (2, 2, 2), and selects the overload
    // above instead of calling this one again.
    return scale(tweens, transform, Vec3(end), duration);
}

}  // namespace engine::tweens
