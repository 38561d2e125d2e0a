/*
 * Owns the tween store and connects it to the world's frame. Three phase hooks advance the store,
 * one for each update type, with the scaled and unscaled time of that phase. The creating
 * functions put a track or sequence into the store and return a handle made of the store and the
 * new id. Handles hold the store weakly, so the manager's end is what ends it.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenStore.h"

namespace engine {

// The hooks capture `this`, so the manager must stay at one address and take them off before it
// dies.
TweenManager::TweenManager(World& world) : world_(world), store_(std::make_shared<TweenStore>()) {
    hooks_[0] = world.addPhaseHook(FramePhase::FixedLate, [this] {
        // The fixed step goes in as both scaled and unscaled time, so setUnscaledTime makes no
        // difference to a fixed tween.
        double step = world_.time().fixedDeltaTime();
        store_->update(UpdateType::Fixed, step, step);
    });
    // Passes both times, because tweens of one update type can differ in which clock they follow.
    hooks_[1] = world.addPhaseHook(FramePhase::Update, [this] {
        store_->update(UpdateType::Normal, world_.time().deltaTime(),
                       world_.time().unscaledDeltaTime());
    });
    hooks_[2] = world.addPhaseHook(FramePhase::Late, [this] {
        store_->update(UpdateType::Late, world_.time().deltaTime(),
                       world_.time().unscaledDeltaTime());
    });
}

// Runs before the members are destroyed, so no hook can reach `store_` after it is released.
TweenManager::~TweenManager() {
    for (int hook : hooks_) {
        world_.removePhaseHook(hook);
    }
}

// The `make` overloads turn the value type into the store's track kind at compile time; `to` picks
// one through the std::function type it builds from the getter.
Tween TweenManager::make(std::function<float()> getter, TweenSetter<float> setter, float end,
                         float duration) {
    return {store_,
            store_->createTrack<FloatKind>(std::move(getter), std::move(setter), end, duration)};
}

Tween TweenManager::make(std::function<int()> getter, TweenSetter<int> setter, int end,
                         float duration) {
    return {store_,
            store_->createTrack<IntKind>(std::move(getter), std::move(setter), end, duration)};
}

Tween TweenManager::make(std::function<Vec2()> getter, TweenSetter<Vec2> setter, Vec2 end,
                         float duration) {
    return {store_,
            store_->createTrack<Vec2Kind>(std::move(getter), std::move(setter), end, duration)};
}

Tween TweenManager::make(std::function<Vec3()> getter, TweenSetter<Vec3> setter, Vec3 end,
                         float duration) {
    return {store_,
            store_->createTrack<Vec3Kind>(std::move(getter), std::move(setter), end, duration)};
}

Tween TweenManager::make(std::function<Quat()> getter, TweenSetter<Quat> setter, Quat end,
                         float duration) {
    return {store_,
            store_->createTrack<QuatKind>(std::move(getter), std::move(setter), end, duration)};
}

Tween TweenManager::make(std::function<Color()> getter, TweenSetter<Color> setter, Color end,
                         float duration) {
    return {store_,
            store_->createTrack<ColorKind>(std::move(getter), std::move(setter), end, duration)};
}

Tween TweenManager::toEuler(std::function<Quat()> getter, TweenSetter<Quat> setter, Vec3 endDegrees,
                            float duration, RotateMode mode) {
    // Keeps the angles beside the quaternion, because the quaternion alone loses whole turns: 360
    // degrees about one axis is the same orientation as 0, and only the angles still show the
    // difference that FullTurns needs.
    EulerValue end{endDegrees, math::fromEuler(endDegrees)};
    return {store_, store_->createTrack<EulerKind>(std::move(getter), std::move(setter), end,
                                                   duration, mode)};
}

// Sequences live in the same store as tweens, which lets one nest the other by id.
Sequence TweenManager::sequence() {
    return {store_, store_->createSequence()};
}

// The setting is kept in the store, so it holds for all tweens of this manager, including those
// already made.
void TweenManager::setSafeMode(bool on) {
    store_->safeMode = on;
}
bool TweenManager::safeMode() const {
    return store_->safeMode;
}
void TweenManager::setLogLevel(LogLevel minimum) {
    store_->logLevel = minimum;
}
LogLevel TweenManager::logLevel() const {
    return store_->logLevel;
}
int TweenManager::activeCount() const {
    return store_->activeCount();
}

}  // namespace engine
