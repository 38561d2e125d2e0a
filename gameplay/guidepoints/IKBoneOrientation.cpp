/*
 * Copies a world pose between three places: this component's own transform, the bone of one IK
 * effector and that effector's goal. The save methods write into the transform and the assign
 * methods write out of it, so a save has to come before an assign for the assign to carry a
 * captured pose. All of them work on the references resolved at start or set by the cache that
 * created the component, and do nothing while the needed reference is null.
 */
#include "gameplay/guidepoints/IKBoneOrientation.h"

#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "shell/utils/TransformUtils.h"

#include <array>

namespace posegame {

void IKBoneOrientation::start() {
    // A body that is already set wins over the one of the cache above, so a snapshot may refer to
    // another body than its cache does.
    if (!ik) {
        if (const auto* cache =
                TransformUtils::findParent<IKBoneOrientationCache>(&transform(), true)) {
            ik = cache->ik;
        }
    }
    // Without a body, effector and bone keep whatever they held before.
    if (engine::IkBody* body = ik.get()) {
        engine::IkEffector& goal = body->effector(type);
        effector = &goal;
        bone = goal.bone();
    }
}

void IKBoneOrientation::assignToEffector() {
    if (engine::IkEffector* goal = effector.get()) {
        goal->setPosition(transform().position());
        goal->setRotation(transform().rotation());
    }
}

void IKBoneOrientation::assignToBone() {
    if (engine::Transform* target = bone.get()) {
        target->setPositionAndRotation(transform().position(), transform().rotation());
    }
}

void IKBoneOrientation::saveBoneOrientation() {
    if (const engine::Transform* source = bone.get()) {
        transform().setPositionAndRotation(source->position(), source->rotation());
    }
}

void IKBoneOrientation::saveEffectorOrientation() {
    if (const engine::IkEffector* goal = effector.get()) {
        transform().setPositionAndRotation(goal->position(), goal->rotation());
    }
}

bool IKBoneOrientation::isPositionChanged(float variance) const {
    const engine::Transform* source = bone.get();
    // A missing bone counts as unchanged. The comparison is strict, so a distance equal to the
    // variance is also unchanged.
    return source && glm::length(transform().position() - source->position()) > variance;
}

std::string_view IKBoneOrientation::effectorTypeName(engine::EffectorType type) {
    // The position in this list is the enumerator's value: "LeftHand" is entry 5. A reordered
    // enumeration needs the same reordering here, because the names are also given to the
    // generated child objects.
    static constexpr std::array<std::string_view, engine::kEffectorTypeCount> kNames = {
        "Body",     "LeftShoulder", "RightShoulder", "LeftThigh", "RightThigh",
        "LeftHand", "RightHand",    "LeftFoot",      "RightFoot"};
    auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

void IKBoneOrientation::describe(engine::TypeBuilder<IKBoneOrientation>& type) {
    // The effector is not described as a field, since start() derives it from the body and the
    // type.
    type.field("effectorType", &IKBoneOrientation::type)
        .field("bone", &IKBoneOrientation::bone)
        .field("ik", &IKBoneOrientation::ik);
    type.method("assignToEffector", &IKBoneOrientation::assignToEffector)
        .method("assignToBone", &IKBoneOrientation::assignToBone)
        .method("saveBoneOrientation", &IKBoneOrientation::saveBoneOrientation)
        .method("saveEffectorOrientation", &IKBoneOrientation::saveEffectorOrientation);
}

}  // namespace posegame
