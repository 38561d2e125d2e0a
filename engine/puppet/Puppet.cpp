/*
 * Ties an animated skeleton to a set of physics bodies and blends the simulated pose back onto the
 * bones. updatePose() records the animated pose as targets, moves the current mode toward the
 * requested one and then maps the bodies onto the bones; fixedUpdate() drives the bodies toward
 * the same targets. The public mode is the request, while bodies_ and blend_ hold what is in
 * effect, so a change of mode can fade. Targets must be captured before mapping, which overwrites
 * the bones they are read from.
 */
#include "engine/puppet/Puppet.h"

#include "engine/core/World.h"
#include "engine/ik/IkWeight.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetRig.h"
#include "engine/puppet/PuppetSystem.h"

#include <algorithm>

namespace engine {

namespace {

/// The blend clamped to 0..1, with rounding left over from its steps taken off at the ends.
float settle(float blend) {
    constexpr float kSnap = 1e-4f;
    // 0.00005 becomes 0 and 0.99995 becomes 1. advanceMode() compares the blend with exactly 0, so
    // a tiny remainder from repeated subtraction would delay the end of a fade.
    return blend < kSnap ? 0.0f : (blend > 1 - kSnap ? 1.0f : blend);
}

}  // namespace

std::vector<PuppetMuscle>& Puppet::muscles() {
    // Builds on first use, so callers may ask before start(). The list is empty while the object
    // has no world or is inactive.
    ensureMuscles();
    return muscles_;
}

bool Puppet::isSimulating() const {
    return bodies_ == Mode::Active && !kinematic_;
}

void Puppet::addBehaviour(PuppetBehaviour& behaviour) {
    if (std::find(behaviours_.begin(), behaviours_.end(), &behaviour) == behaviours_.end()) {
        behaviours_.emplace_back(&behaviour);
    }
}

void Puppet::removeBehaviour(PuppetBehaviour& behaviour) {
    std::erase_if(behaviours_,
                  [&behaviour](const Ref<PuppetBehaviour>& ref) { return ref == &behaviour; });
}

void Puppet::start() {
    if (PuppetStartupRule* rule = initConfig.get()) {
        // Runs before the muscles are built, so changes the rule makes to bones, root or mode are
        // seen by ensureMuscles().
        rule->initialize(*this);
    }
    ensureMuscles();
}

void Puppet::onEnable() {
    world().service<PuppetSystem>().add(*this);
}

void Puppet::onDisable() {
    // Hands the bones back in their animated pose. The mode field is left alone: after enabling
    // again, an Active puppet starts from Disabled with blend 0 and fades in through
    // advanceMode().
    restorePose();
    if (SceneObject* container = container_.get()) {
        container->setActive(false);
    }
    bodies_ = Mode::Disabled;
    blend_ = 0;
    if (auto* system = world().findService<PuppetSystem>()) {
        system->remove(*this);
    }
}

void Puppet::onDestroy() {
    if (SceneObject* container = container_.get()) {
        world().destroy(*container);
    }
}

bool Puppet::ensureMuscles() {
    if (built_) {
        return true;
    }
    if (!sceneObject().world() || !sceneObject().activeInHierarchy()) {
        // built_ stays false here, so a later call tries again.
        return false;
    }
    // Set before the work starts, so a call to muscles() made during the build returns at once
    // instead of building a second set.
    built_ = true;
    std::vector<Transform*> found;
    if (bones.empty()) {
        Transform* skeleton = root.get() ? root.get() : &transform();
        found = PuppetRig::findHumanoidBones(*this, *skeleton);
    } else {
        for (const Ref<Transform>& bone : bones) {
            found.push_back(bone.get());
        }
    }
    SceneObject& container = world().createObject("Muscles", &transform());
    container.setLayer(sceneObject().layer());
    container_ = &container;
    muscles_ = PuppetRig::build(*this, found, container);
    captureTargets();
    // The muscles stand in the animated pose: an Active puppet shows them from the start.
    bodies_ = enabled() ? mode : Mode::Disabled;
    blend_ = bodies_ == Mode::Active ? 1.0f : 0.0f;
    if (bodies_ == Mode::Disabled) {
        container.setActive(false);
    }
    applyKinematic();
    return true;
}

void Puppet::updatePose(float deltaSeconds) {
    if (!built_) {
        return;
    }
    // Takes whatever the bones hold as the animated pose, so the animation must have written them
    // since the last mapBones(). It also comes before advanceMode(), which may place the bodies at
    // these targets.
    captureTargets();
    advanceMode(deltaSeconds);
    float weight = clampIkWeight(mappingWeight) * blend_;
    if (weight > 0 && bodies_ != Mode::Disabled) {
        mapBones(weight);
    }
}

void Puppet::captureTargets() {
    for (PuppetMuscle& muscle : muscles_) {
        if (Transform* bone = muscle.target.get()) {
            muscle.targetPosition_ = bone->position();
            muscle.targetRotation_ = bone->rotation();
            muscle.animatedLocalPosition_ = bone->localPosition();
            muscle.animatedLocalRotation_ = bone->localRotation();
        }
    }
}

// With steps of 0.25, leaving Active gives blends 0.75, 0.5, 0.25 and 0, and bodies_ changes in
// the update that reaches 0. Turning back to Active midway continues from the current blend.
// Changes between Kinematic and Disabled happen at once, since the blend is already 0 there.
void Puppet::advanceMode(float deltaSeconds) {
    float step = deltaSeconds / kModeBlendSeconds;
    if (mode == Mode::Active) {
        if (bodies_ == Mode::Disabled) {
            bringUpMuscles();
        }
        bodies_ = Mode::Active;
        blend_ = settle(blend_ + step);
    } else if (bodies_ == Mode::Active) {
        // Still simulating while the mapping blends out.
        blend_ = settle(blend_ - step);
    }
    if (mode != Mode::Active && blend_ == 0 && bodies_ != mode) {
        if (bodies_ == Mode::Disabled) {
            bringUpMuscles();
        } else if (SceneObject* container = container_.get(); container && mode == Mode::Disabled) {
            container->setActive(false);
        }
        bodies_ = mode;
    }
    applyKinematic();
}

void Puppet::bringUpMuscles() {
    SceneObject* container = container_.get();
    if (!container) {
        return;
    }
    for (PuppetMuscle& muscle : muscles_) {
        if (Rigidbody* body = muscle.rigidbody.get()) {
            // The bodies are placed while the container is still inactive, so they come back at
            // the current pose and not where they were last switched off.
            body->transform().setPositionAndRotation(muscle.targetPosition_,
                                                     muscle.targetRotation_);
        }
    }
    container->setActive(true);
    for (PuppetMuscle& muscle : muscles_) {
        if (Rigidbody* body = muscle.rigidbody.get()) {
            // Cleared after activation, so motion left from an earlier run does not carry on.
            body->setVelocity(Vec3(0));
            body->setAngularVelocity(Vec3(0));
        }
    }
}

void Puppet::applyKinematic() {
    bool kinematic = bodies_ == Mode::Kinematic || state == State::Frozen;
    // While Disabled, the bodies are left alone and kinematic_ keeps its last applied value; the
    // difference is noticed and applied once bodies_ changes. The second test avoids setting the
    // bodies again when nothing changed.
    if (bodies_ == Mode::Disabled || kinematic == kinematic_) {
        return;
    }
    kinematic_ = kinematic;
    for (PuppetMuscle& muscle : muscles_) {
        if (Rigidbody* body = muscle.rigidbody.get()) {
            body->setIsKinematic(kinematic);
        }
    }
}

void Puppet::fixedUpdate() {
    if (!built_ || bodies_ == Mode::Disabled) {
        return;
    }
    applyKinematic();
    // Frozen bodies are kinematic but do not follow the targets: they stay where they stopped
    // while the animation goes on.
    if (state == State::Frozen) {
        return;
    }
    if (kinematic_) {
        followTargets();
    } else {
        drive_.step(muscles_, driveWeights(), time().fixedDeltaTime());
    }
}

void Puppet::followTargets() {
    for (PuppetMuscle& muscle : muscles_) {
        if (Rigidbody* body = muscle.rigidbody.get()) {
            body->movePosition(muscle.targetPosition_);
            body->moveRotation(muscle.targetRotation_);
        }
    }
}

PuppetDrive::Weights Puppet::driveWeights() const {
    // Returns default weights without asking the behaviours or reading the weight fields.
    if (state == State::Dead) {
        return {};
    }
    float pin = clampIkWeight(pinWeight);
    float muscle = clampIkWeight(muscleWeight);
    for (const Ref<PuppetBehaviour>& ref : behaviours_) {
        if (const PuppetBehaviour* behaviour = ref.get(); behaviour && behaviour->enabled()) {
            // Factors multiply, so the order of behaviours does not matter: a pinWeight of 0.8
            // with factors 0.5 and 0.5 gives 0.2. Disabled or destroyed behaviours leave the
            // weights unchanged.
            pin *= behaviour->pinFactor();
            muscle *= behaviour->muscleFactor();
        }
    }
    // NaN and infinity become 0 before they can reach the drive, and negative values are raised to
    // 0.
    float spring = std::isfinite(muscleSpring) ? std::max(0.0f, muscleSpring) : 0.0f;
    return {pin, muscle, spring};
}

void Puppet::mapBones(float weight) {
    for (PuppetMuscle& muscle : muscles_) {
        Transform* bone = muscle.target.get();
        Rigidbody* body = muscle.rigidbody.get();
        if (!bone || !body) {
            continue;
        }
        const Transform& simulated = body->transform();
        // Blends in world space from the captured targets, so a parent bone written earlier does
        // not shift the result. A parent written after its child would move the child again, so
        // muscles_ needs parents first.
        bone->setPositionAndRotation(
            math::lerp(muscle.targetPosition_, simulated.position(), weight),
            math::slerp(muscle.targetRotation_, simulated.rotation(), weight));
        // Read back from the bone rather than computed, so the exact comparison in restorePose()
        // holds while nobody else has moved it.
        muscle.writtenLocalPosition_ = bone->localPosition();
        muscle.writtenLocalRotation_ = bone->localRotation();
        muscle.mapped_ = true;
    }
}

void Puppet::restorePose() {
    for (PuppetMuscle& muscle : muscles_) {
        Transform* bone = muscle.target.get();
        if (!muscle.mapped_ || !bone) {
            continue;
        }
        muscle.mapped_ = false;
        // Restores a value only if it is still the one mapBones() wrote; a pose set by other code
        // since then is kept. Position and rotation are judged separately, so a bone that was only
        // rotated still gets its position back.
        if (bone->localPosition() == muscle.writtenLocalPosition_) {
            bone->setLocalPosition(muscle.animatedLocalPosition_);
        }
        if (bone->localRotation() == muscle.writtenLocalRotation_) {
            bone->setLocalRotation(muscle.animatedLocalRotation_);
        }
    }
}

void Puppet::describe(TypeBuilder<Puppet>& type) {
    // Registers the settings. bodies_, blend_ and kinematic_ are left out because ensureMuscles()
    // and advanceMode() derive them from mode and state.
    type.field("root", &Puppet::root)
        .field("bones", &Puppet::bones)
        .field("mode", &Puppet::mode)
        .field("state", &Puppet::state)
        .field("mappingWeight", &Puppet::mappingWeight)
        .field("pinWeight", &Puppet::pinWeight)
        .field("muscleWeight", &Puppet::muscleWeight)
        .field("muscleSpring", &Puppet::muscleSpring)
        .field("initConfig", &Puppet::initConfig);
}

}  // namespace engine
