#pragma once
// Handle of one tween made by TweenManager: a value driven from its start (read when the
// delay ends) to an end value through a getter and a setter. Cheap to copy and safe to keep
// after the tween ended (see TweenHandle). Main thread only.

#include "engine/tween/TweenHandle.h"

namespace engine {

/// How a rotation given as Euler angles is reached: the shortest way between the start and
/// end rotations, or by turning each angle through its whole difference (full turns).
enum class RotateMode : uint8_t { Shortest, FullTurns };

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    /// The end value counts from the start value (end = start + end). Before from().
    Tween& setRelative(bool relative = true);
    /// Plays backwards: writes the given value (start + value when relative) at once and
    /// tweens from it to the value the getter reads now. Before the tween starts.
    Tween& from();

private:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::weak_ptr<TweenStore> store, TweenId id) : TweenOptions(std::move(store), id) {}
};

}  // namespace engine
