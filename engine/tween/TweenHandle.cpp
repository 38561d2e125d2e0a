/*
 * Carries out handle calls by locking the weak store pointer and passing the id on, so the state
 * of a tween lives in the store and not in its handles. When the store is gone, queries answer
 * false and the other calls do nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenStore.h"

namespace engine {

// A default-made handle is inactive too, as its empty weak pointer locks to null.
bool TweenHandle::isActive() const {
    auto s = store();
    return s && s->isActive(id_);
}

bool TweenHandle::isPlaying() const {
    auto s = store();
    return s && s->isPlaying(id_);
}

// The locked pointer keeps the store alive until the call returns, even if a completion callback
// lets go of the manager.
void TweenHandle::kill(bool complete) {
    if (auto s = store()) {
        s->kill(id_, complete);
    }
}

// Pause and play set one flag to a given state, so repeating either asks for the same state again.
void TweenHandle::pause() {
    if (auto s = store()) {
        s->setPaused(id_, true);
    }
}

void TweenHandle::play() {
    if (auto s = store()) {
        s->setPaused(id_, false);
    }
}

void TweenHandle::applyEase(Ease ease) {
    if (auto s = store()) {
        s->setEase(id_, ease);
    }
}

void TweenHandle::applyDelay(float seconds) {
    if (auto s = store()) {
        s->setDelay(id_, seconds);
    }
}

void TweenHandle::applyLoops(int count, LoopType type) {
    if (auto s = store()) {
        s->setLoops(id_, count, type);
    }
}

void TweenHandle::applyUpdateType(UpdateType type) {
    if (auto s = store()) {
        s->setUpdateType(id_, type);
    }
}

void TweenHandle::applyUnscaledTime(bool unscaled) {
    if (auto s = store()) {
        s->setUnscaled(id_, unscaled);
    }
}

void TweenHandle::applyTarget(ObjectId target) {
    if (auto s = store()) {
        s->setTarget(id_, target);
    }
}

// The three callback options share one store function, and the enum value tells it which slot to
// fill.
void TweenHandle::applyOnUpdate(std::function<void()> callback) {
    if (auto s = store()) {
        s->setCallback(id_, TweenStore::Callback::Update, std::move(callback));
    }
}

void TweenHandle::applyOnStepComplete(std::function<void()> callback) {
    if (auto s = store()) {
        s->setCallback(id_, TweenStore::Callback::StepComplete, std::move(callback));
    }
}

void TweenHandle::applyOnComplete(std::function<void()> callback) {
    if (auto s = store()) {
        s->setCallback(id_, TweenStore::Callback::Complete, std::move(callback));
    }
}

}  // namespace engine
