/*
 * Runs a three-state cycle that scales a puppet's pins and muscles by two factors. onEnable
 * registers with the puppet and onDisable leaves that same one. fixedUpdate times how long the
 * bodies stay slow while Unpinned and ramps the factors during GetUp; setState makes each change.
 */
#include "engine/puppet/PuppetBehaviour.h"

#include "engine/core/World.h"
#include "engine/puppet/Puppet.h"

namespace engine {

// GetUp leaves both factors alone, so its blend starts from wherever they stand: 0 and 0.3 after a
// fall.
void PuppetBehaviour::setState(State state) {
    state_ = state;
    settledSeconds_ = 0;
    if (state == State::Unpinned) {
        pinFactor_ = 0;
        muscleFactor_ = kUnpinnedMuscleFactor;
    } else if (state == State::Puppet) {
        pinFactor_ = 1;
        muscleFactor_ = 1;
    }
}

void PuppetBehaviour::onEnable() {
    if (!puppet) {
        puppet = sceneObject().getComponentInParent<Puppet>();
    }
    if (Puppet* driven = puppet.get()) {
        driven->addBehaviour(*this);
        attached_ = driven;
    }
}

void PuppetBehaviour::onDisable() {
    // Uses attached_, since the public puppet field may have been reassigned after enabling.
    if (Puppet* driven = attached_.get()) {
        driven->removeBehaviour(*this);
    }
    attached_.reset();
}

void PuppetBehaviour::fixedUpdate() {
    Puppet* driven = attached_.get();
    if (!driven) {
        return;
    }
    float dt = time().fixedDeltaTime();
    if (state_ == State::Unpinned) {
        bool still = driven->state == Puppet::State::Alive && settled(*driven);
        // One fast body, or a puppet that isn't Alive, restarts the count.
        settledSeconds_ = still ? settledSeconds_ + dt : 0;
        if (settledSeconds_ >= kSettleSeconds) {
            setState(State::GetUp);
        }
    } else if (state_ == State::GetUp) {
        // With dt 0.02 this is 0.04: about 25 steps for the pins, 18 for the muscles.
        float step = dt / kGetUpSeconds;
        pinFactor_ = math::moveTowards(pinFactor_, 1, step);
        muscleFactor_ = math::moveTowards(muscleFactor_, 1, step);
        if (pinFactor_ == 1 && muscleFactor_ == 1) {
            setState(State::Puppet);
        }
    }
}

bool PuppetBehaviour::settled(Puppet& driven) const {
    if (!driven.isSimulating()) {
        return false;
    }
    for (PuppetMuscle& muscle : driven.muscles()) {
        Rigidbody* body = muscle.rigidbody.get();
        if (body && glm::length(body->velocity()) >= kSettleSpeed) {
            return false;
        }
    }
    return true;
}

void PuppetBehaviour::describe(TypeBuilder<PuppetBehaviour>& type) {
    type.field("puppet", &PuppetBehaviour::puppet);
}

}  // namespace engine
