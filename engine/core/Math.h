#pragma once
// Vector and rotation types of the engine and the math helpers that follow its conventions:
// left-handed, Y up, Z forward, X right; Euler angles in degrees applied Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Quat kIdentity{1, 0, 0, 0};

/// Rotation from Euler angles in degrees (Z applied first, then X, then Y).
Quat fromEuler(Vec3 degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation.
Vec3 toEuler(Quat rotation);
/// Rotation of `degrees` about `axis`.
Quat angleAxis(float degrees, Vec3 axis);
/// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
/// Shortest rotation turning direction `from` into direction `to`.
Quat fromToRotation(Vec3 from, Vec3 to);
/// Angle in degrees between two rotations.
float angle(Quat a, Quat b);
/// Angle in degrees between two directions.
float angle(Vec3 from, Vec3 to);
/// Angle in degrees from `from` to `to`, signed by the turn about `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
Quat slerp(Quat a, Quat b, float t);

inline Vec3 forward(Quat rotation) {
    return rotation * kForward;
}
inline Vec3 up(Quat rotation) {
    return rotation * kUp;
}
inline Vec3 right(Quat rotation) {
    return rotation * kRight;
}

inline float clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}
/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
float inverseLerp(float a, float b, float value);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
/// `value` wrapped into [0, length).
float repeat(float value, float length);
float pingPong(float value, float length);
/// Shortest difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
/// An angle in degrees wrapped into (-180, 180].
float wrapAngle(float degrees);
float lerpAngle(float a, float b, float t);
bool approximately(float a, float b);
Vec3 projectOnPlane(Vec3 vector, Vec3 planeNormal);
/// Unit vector of `v`, or zero when `v` is (nearly) zero.
Vec3 normalizedOrZero(Vec3 v);
bool isFinite(Vec3 v);
bool isFinite(Quat q);

/// Critically damped step towards `target` (a spring with no overshoot); `velocity` is
/// carried between calls. `smoothTime` is roughly the time to reach the target, in seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed = kInfinity);

}  // namespace math
}  // namespace engine
