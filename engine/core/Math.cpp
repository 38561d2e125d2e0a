/*
 * Stateless helpers for rotations, angles, stepping and smoothing on top of glm. Angles are passed
 * and returned in degrees and turned into radians only around the trigonometric calls. The angle
 * helpers build on repeat, which brings a value into one turn, and many functions give a fixed
 * answer for degenerate input where a division would yield NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

// The axis may have any length except zero, which cannot be normalized.
Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat fromEuler(Vec3 degrees) {
    // The rightmost factor acts first: roll about forward, then pitch about right, then yaw about
    // up. toEuler relies on this same order.
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) *
           angleAxis(degrees.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    // The matrix is Ry * Rx * Rz; glm stores it column-major, so m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value slightly past 1, where asin would return NaN.
    float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0;
    float roll = 0;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same line and cannot be told
        // apart, so roll stays 0 and yaw takes the whole turn.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    // Results lie in 0..360, so a pitch of -10 comes back as 350.
    auto wrap360 = [](float radians) { return repeat(radians * kRadToDeg, 360.0f); };
    return {wrap360(pitch), wrap360(yaw), wrap360(roll)};
}

Quat lookRotation(Vec3 forwardDirection, Vec3 upDirection) {
    Vec3 z = normalizedOrZero(forwardDirection);
    // The exact comparison works because normalizedOrZero returns a true zero vector for a
    // direction that is too short.
    if (z == Vec3(0)) {
        return kIdentity;
    }
    Vec3 x = glm::cross(upDirection, z);
    if (glm::length(x) < kEpsilon) {
        // Looking straight along `up`: any right vector perpendicular to forward will do.
        x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward, z);
    }
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    // The columns are the images of the x, y and z axes, so the result turns +z onto the forward
    // direction.
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = normalizedOrZero(from);
    Vec3 b = normalizedOrZero(to);
    if (a == Vec3(0) || b == Vec3(0)) {
        return kIdentity;
    }
    float cosine = glm::dot(a, b);
    // For opposite vectors the cross product vanishes and gives no axis, so this makes a half turn
    // about some perpendicular; the second cross covers `a` lying along kRight.
    if (cosine < -1.0f + 1e-6f) {
        Vec3 axis = glm::cross(kRight, a);
        if (glm::length(axis) < kEpsilon) {
            axis = glm::cross(kUp, a);
        }
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    Vec3 axis = glm::cross(a, b);
    // Adding 1 to the cosine and normalizing halves the angle without trigonometry: perpendicular
    // vectors give w = 1 and an axis part of length 1, which is the quaternion of a 90 degree
    // turn.
    return glm::normalize(Quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

float angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Differences below about 0.16 degrees read as exactly 0, which rotateTowards tests for.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

float angle(Vec3 from, Vec3 to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) {
        return 0;
    }
    float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float unsignedAngle = angle(from, to);
    // Positive when the turn from `from` to `to` is counter-clockwise about `axis` by the
    // right-hand rule; a zero dot product, as for opposite vectors, also counts as positive.
    float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    float total = angle(from, to);
    if (total == 0) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit is clamped to 0 by
    // slerp, so it never turns away.
    return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

Quat slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

float inverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0;
    }
    // Works for a falling range too: a = 20, b = 10, value = 15 gives -5 / -10 = 0.5.
    return clamp01((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself lets callers compare for arrival exactly.
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test matters when maxDistance is negative: it prevents dividing by a zero distance.
    if (distance <= maxDistance || distance == 0) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

float repeat(float value, float length) {
    // floor rounds downwards, so negative values wrap up: -30 with length 360 gives -30 + 360 =
    // 330.
    float result = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, so this keeps the result below it for a
    // positive length.
    return result >= length ? 0.0f : std::max(result, 0.0f);
}

float pingPong(float value, float length) {
    float t = repeat(value, length * 2);
    // Rises to `length` and falls back: with length 3, value 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(t - length);
}

float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    // The shorter way round, above -180 and up to 180: 350 to 10 gives 20, and 10 to 350 gives 340
    // - 360 = -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float wrapAngle(float degrees) {
    float wrapped = repeat(degrees, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

float lerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + deltaAngle(a, b) * clamp01(t);
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000; the constant floor takes
    // over for small values, so that two zeros still compare as equal.
    float scale = std::max({1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8});
    return std::abs(b - a) < scale;
}

Vec3 projectOnPlane(Vec3 vector, Vec3 planeNormal) {
    float lengthSquared = glm::dot(planeNormal, planeNormal);
    if (lengthSquared < 1e-15f) {
        return vector;
    }
    // Dividing by the squared length allows a normal that is not of unit length.
    return vector - planeNormal * (glm::dot(vector, planeNormal) / lengthSquared);
}

Vec3 normalizedOrZero(Vec3 v) {
    float length = glm::length(v);
    // A NaN length fails the comparison and also yields zero.
    return length > kEpsilon ? v / length : Vec3(0);
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Moves like a damped spring without oscillating. `velocity` is state the caller must keep and
// pass back unchanged between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance still to cover limits the speed; the working target is then pulled in
    // to match, while originalTarget keeps the real one for the overshoot check.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0) == (result > originalTarget)) {
        // Stops dead on the target, so leftover velocity cannot carry the next call past it.
        result = originalTarget;
        velocity = 0;
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float changeLength = glm::length(change);
    // Limits the length rather than each axis, so the direction towards the target is kept.
    if (changeLength > maxChange) {
        change = change / changeLength * maxChange;
    }
    target = current - change;
    Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = target + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target as seen from the start.
    if (glm::dot(originalTarget - current, result - originalTarget) > 0) {
        result = originalTarget;
        velocity = Vec3(0);
    }
    return result;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed) {
    // Moves the target to its nearest equivalent, so 350 to 10 aims for 370 and turns 20 degrees
    // forward; the result may therefore leave 0..360.
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine::math
