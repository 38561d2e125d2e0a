/*
 * Turns a skeleton's bones into ragdoll muscles. findHumanoidBones gathers bones by name; build
 * checks each entry of a bone list against the muscles made so far and has buildMuscle create the
 * objects. A parent is looked up among muscles already built, so a bone has to come after those
 * above it. Unusable entries are logged and skipped, which can make the result shorter than the
 * list.
 */
#include "engine/puppet/PuppetRig.h"

#include "engine/core/World.h"
#include "engine/ik/HumanoidSkeleton.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/puppet/Puppet.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

namespace {

constexpr float kRadiusShare = 0.2f;
constexpr float kMinRadius = 0.04f;
constexpr float kKilogramsPerMetre = 10;
constexpr float kMinMass = 1;
// Stands in when a bone has no measurable extent, such as one whose first child sits at its
// origin.
constexpr float kFallbackLength = 0.1f;

/// The nearest of `muscles`' bones above `bone`, or -1.
int parentMuscleOf(const Transform& bone, const std::vector<PuppetMuscle>& muscles) {
    // Climbs the real hierarchy, so bones without a muscle are passed over: a head attaches to the
    // spine even with a neck in between.
    for (const Transform* above = bone.parent(); above; above = above->parent()) {
        for (size_t i = 0; i < muscles.size(); ++i) {
            if (muscles[i].target.get() == above) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

/// Where the bone's capsule ends, in world space.
Vec3 boneEnd(const Transform& bone) {
    Vec3 start = bone.position();
    if (bone.childCount() > 0) {
        return bone.child(0)->position();
    }
    if (const Transform* parent = bone.parent()) {
        // Mirrors the parent's segment: a bone at height 1.0 with its parent at 0.7 ends at 1.3.
        return start + (start - parent->position());
    }
    return start;
}

float averageScale(const Transform& transform) {
    Vec3 scale = glm::abs(transform.lossyScale());
    float average = (scale.x + scale.y + scale.z) / 3;
    // The result is used as a divisor, so a scale near zero is replaced by 1.
    return average > math::kEpsilon ? average : 1.0f;
}

}  // namespace

std::vector<Transform*> PuppetRig::findHumanoidBones(const Puppet& puppet, const Transform& root) {
    std::vector<Transform*> found;
    for (const char* name : kHumanoidBones) {
        if (Transform* bone = HumanoidSkeleton::findBone(root, name)) {
            found.push_back(bone);
        } else {
            Log::error(fmt::format("Puppet on \"{}\": no bone named \"{}\" below \"{}\"",
                                   puppet.name(), name, root.name()));
        }
    }
    return found;
}

std::vector<PuppetMuscle> PuppetRig::build(const Puppet& puppet, std::span<Transform* const> bones,
                                           SceneObject& container) {
    std::vector<PuppetMuscle> muscles;
    for (size_t i = 0; i < bones.size(); ++i) {
        Transform* bone = bones[i];
        std::string problem;
        // Stays -1 for the first usable bone, which becomes the root; each later one must find a
        // muscle above it.
        int parent = -1;
        if (!bone) {
            problem = fmt::format("bone {} is missing", i);
        } else if (std::any_of(muscles.begin(), muscles.end(),
                               [bone](const PuppetMuscle& m) { return m.target.get() == bone; })) {
            problem = fmt::format("bone \"{}\" is listed twice", bone->name());
        } else if (!muscles.empty() && (parent = parentMuscleOf(*bone, muscles)) < 0) {
            problem = fmt::format("bone \"{}\" is not below \"{}\"", bone->name(),
                                  muscles.front().target->name());
        }
        if (!problem.empty()) {
            Log::error(
                fmt::format("Puppet on \"{}\": {}; it gets no muscle", puppet.name(), problem));
            // After a skip, muscle and bone indices differ. parent_ counts muscles, so it must not
            // be used to index `bones`.
            continue;
        }
        // This reference holds only until the next emplace_back, which may move the muscles.
        PuppetMuscle& muscle = muscles.emplace_back();
        muscle.target = bone;
        muscle.parent_ = parent;
        Rigidbody* parentBody = parent >= 0 ? muscles[parent].rigidbody.get() : nullptr;
        buildMuscle(muscle, *bone, container, parentBody);
    }
    return muscles;
}

void PuppetRig::buildMuscle(PuppetMuscle& muscle, Transform& bone, SceneObject& container,
                            Rigidbody* parentBody) {
    World& world = *container.world();
    SceneObject& object = world.createObject(bone.name() + " Muscle", &container.transform());
    object.setLayer(container.layer());
    object.transform().setPositionAndRotation(bone.position(), bone.rotation());

    Vec3 along = boneEnd(bone) - bone.position();
    float length = glm::length(along);
    Vec3 direction = length > math::kEpsilon ? along / length : bone.up();
    if (length <= math::kEpsilon) {
        length = kFallbackLength;
    }
    // The body has the bone's rotation, so a direction in the bone's axes is also right in the
    // body's.
    Vec3 localDirection = glm::inverse(bone.rotation()) * direction;
    // A bone of 0.4 m gets 0.08; one of 0.1 m would get 0.02 and is raised to 0.04.
    float radius = std::max(kMinRadius, length * kRadiusShare);
    // Lengths here are in world metres but the shape's values are local, so they are divided by
    // this: at scale 2, a 0.4 m capsule is set to height 0.2.
    float scale = averageScale(object.transform());

    Rigidbody& body = object.addComponent<Rigidbody>();
    // 0.4 m gives 4 kg; anything under 0.1 m gets the minimum of 1 kg.
    muscle.mass_ = std::max(kMinMass, length * kKilogramsPerMetre);
    body.setMass(muscle.mass_);
    muscle.rigidbody = &body;
    // Kept in unscaled metres, because PuppetDrive adds it to world positions after rotation
    // alone.
    muscle.centerOffset_ = localDirection * (length / 2);
    muscle.axis_ = localDirection;
    muscle.radius_ = radius;
    muscle.length_ = length;

    SceneObject& shape = world.createObject(bone.name() + " Capsule", &object.transform());
    shape.setLayer(container.layer());
    // The child carries the tilt from its y axis, along which the capsule lies, to the bone's
    // direction. The body itself can then keep the bone's rotation, which the drive compares with
    // the animated one.
    shape.transform().setLocalPositionAndRotation(localDirection * (length / 2 / scale),
                                                  math::fromToRotation(math::kUp, localDirection));
    auto& capsule = shape.addComponent<CapsuleCollider>();
    capsule.setRadius(radius / scale);
    capsule.setHeight(length / scale);
    capsule.setDirection(1);

    // The root has no parent body and so stays free of joints.
    if (parentBody) {
        auto& joint = object.addComponent<ConfigurableJoint>();
        joint.setConnectedBody(parentBody);
        joint.setXMotion(ConfigurableJointMotion::Locked);
        joint.setYMotion(ConfigurableJointMotion::Locked);
        joint.setZMotion(ConfigurableJointMotion::Locked);
        muscle.joint = &joint;
    }
}

}  // namespace engine
