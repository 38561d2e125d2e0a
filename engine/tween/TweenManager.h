#pragma once
// The World's tweens and sequences (world.service<TweenManager>()), advanced in FramePhase::
// FixedLate, Update and Late by each one's update type. Main thread only; a tween made now
// takes its first step in the next pass of its update type.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSetter.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class TweenStore;

template <class T>
concept TweenValue =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Quat> || std::is_same_v<T, Color>;

/// The value type a getter reads.
template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

/// Tweens float, int, Vec2, Vec3, Quat and Color values through a getter and a setter. A tween
/// starts from the value its getter reads when its delay ends. Tweens are never recycled: a
/// kept handle of an ended tween stays inactive, so there is no recycling switch to turn off.
class TweenManager final : public WorldService {
public:
    explicit TweenManager(World& world);
    ~TweenManager() override;

    /// Tweens the value that `getter` reads to `end` over `duration` seconds, writing each
    /// step through `setter`; the value type is the getter's (a Quat takes the shortest way).
    template <class Getter, class Setter>
    requires TweenValue<TweenValueOf<Getter>> Tween
    to(Getter&& getter, Setter&& setter, std::type_identity_t<TweenValueOf<Getter>> end,
       float duration) {
        using T = TweenValueOf<Getter>;
        return make(std::function<T()>(std::forward<Getter>(getter)),
                    TweenSetter<T>(std::forward<Setter>(setter)), end, duration);
    }
    /// Tweens a rotation to the Euler angles `endDegrees` (Z, then X, then Y), either the
    /// shortest way or turning each angle through its whole difference. Relative ends add to
    /// the start's Euler angles.
    Tween toEuler(std::function<Quat()> getter, TweenSetter<Quat> setter, Vec3 endDegrees,
                  float duration, RotateMode mode = RotateMode::Shortest);
    /// An empty sequence; fill it before its first step (it plays at once).
    Sequence sequence();

    /// Safe mode (on by default) kills a tween quietly when its target is destroyed or a
    /// reference it uses has gone missing; without it such a tween is killed with an error.
    void setSafeMode(bool on);
    bool safeMode() const;
    /// The least severe line the tweens write (Error: errors only).
    void setLogLevel(LogLevel minimum);
    LogLevel logLevel() const;

    /// Tweens and sequences alive, nested ones included.
    int activeCount() const;

private:
    Tween make(std::function<float()> getter, TweenSetter<float> setter, float end, float duration);
    Tween make(std::function<int()> getter, TweenSetter<int> setter, int end, float duration);
    Tween make(std::function<Vec2()> getter, TweenSetter<Vec2> setter, Vec2 end, float duration);
    Tween make(std::function<Vec3()> getter, TweenSetter<Vec3> setter, Vec3 end, float duration);
    Tween make(std::function<Quat()> getter, TweenSetter<Quat> setter, Quat end, float duration);
    Tween make(std::function<Color()> getter, TweenSetter<Color> setter, Color end, float duration);

    World& world_;
    std::shared_ptr<TweenStore> store_;
    int hooks_[3] = {0, 0, 0};
};

}  // namespace engine
