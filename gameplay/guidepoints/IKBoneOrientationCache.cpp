/*
 * Keeps a set of bone snapshots as child objects and applies save, assign and compare operations
 * to them as a group. generate() creates the children through createType(), while the group
 * operations walk the orientations list. That list is filled by collectOrientations(), which runs
 * from getCachedOrientation() and, when the list is empty, from saveBoneOrientations(). The other
 * group operations use the list as it stands and do nothing when it is empty, except
 * assignBonesToAnimator(), which searches for itself.
 */
#include "gameplay/guidepoints/IKBoneOrientationCache.h"

#include "engine/core/World.h"
#include "shell/utils/TransformUtils.h"

#include <string>

namespace posegame {

namespace {

constexpr int kSnapshotSearchDepth = 5;

}  // namespace

void IKBoneOrientationCache::generate() {
    engine::IkBody& body = ik.require();
    // The cache moves before the children exist. Moving it afterwards would carry the captured
    // world poses along with the parent.
    transform().setPositionAndRotation(body.transform().position(), body.transform().rotation());
    // Relies on the effector types being numbered from 0 without gaps.
    for (int index = 0; index < engine::kEffectorTypeCount; ++index) {
        createType(static_cast<engine::EffectorType>(index));
    }
}

void IKBoneOrientationCache::clearGenerated() {
    // Gathered first and destroyed in a second pass, because destroying a child changes the list
    // being iterated. Children without a snapshot component are left alone.
    std::vector<engine::SceneObject*> snapshots;
    for (const auto& child : sceneObject().children()) {
        if (child->getComponent<IKBoneOrientation>()) {
            snapshots.push_back(child.get());
        }
    }
    for (engine::SceneObject* snapshot : snapshots) {
        world().destroyImmediate(*snapshot);
    }
    // The entries referred to the objects just destroyed.
    orientations.clear();
}

IKBoneOrientation& IKBoneOrientationCache::createType(engine::EffectorType type) {
    engine::SceneObject& child =
        world().createObject(std::string(IKBoneOrientation::effectorTypeName(type)), &transform());
    auto& orientation = child.addComponent<IKBoneOrientation>();
    orientation.type = type;
    orientation.ik = ik;
    // The references are filled in here instead of waiting for the child's start(), because the
    // capture below already needs the bone. Without a body the child is still created, but nothing
    // is captured into it.
    if (engine::IkBody* body = ik.get()) {
        engine::IkEffector& effector = body->effector(type);
        orientation.effector = &effector;
        orientation.bone = effector.bone();
    }
    orientation.saveBoneOrientation();
    return orientation;
}

void IKBoneOrientationCache::collectOrientations() {
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(&transform(), found, kSnapshotSearchDepth, false);
    // Replaces the list, so entries that the search does not find again are dropped.
    orientations.assign(found.begin(), found.end());
}

void IKBoneOrientationCache::saveBoneOrientations() {
    // A list that already has entries is not refreshed; children added since then are left out
    // until getCachedOrientation() runs.
    if (orientations.empty()) {
        collectOrientations();
    }
    for (const engine::Ref<IKBoneOrientation>& entry : orientations) {
        if (IKBoneOrientation* orientation = entry.get()) {
            orientation->saveBoneOrientation();
        }
    }
}

IKBoneOrientation* IKBoneOrientationCache::getCachedOrientation(engine::EffectorType type) {
    // Searches on each call, so the list the group operations use changes too. With two snapshots
    // of one type the earlier one in the list is returned.
    collectOrientations();
    for (const engine::Ref<IKBoneOrientation>& entry : orientations) {
        if (IKBoneOrientation* orientation = entry.get();
            orientation && orientation->type == type) {
            return orientation;
        }
    }
    return nullptr;
}

void IKBoneOrientationCache::saveEffectorOrientations() {
    for (const engine::Ref<IKBoneOrientation>& entry : orientations) {
        if (IKBoneOrientation* orientation = entry.get()) {
            orientation->saveEffectorOrientation();
        }
    }
}

void IKBoneOrientationCache::assignToEffectors() {
    for (const engine::Ref<IKBoneOrientation>& entry : orientations) {
        if (IKBoneOrientation* orientation = entry.get()) {
            orientation->assignToEffector();
        }
    }
}

void IKBoneOrientationCache::assignToBones() {
    for (const engine::Ref<IKBoneOrientation>& entry : orientations) {
        if (IKBoneOrientation* orientation = entry.get()) {
            orientation->assignToBone();
        }
    }
}

bool IKBoneOrientationCache::isPositionChanged(float variance) const {
    for (const engine::Ref<IKBoneOrientation>& entry : orientations) {
        if (const IKBoneOrientation* orientation = entry.get();
            orientation && orientation->isPositionChanged(variance)) {
            return true;
        }
    }
    return false;
}

void IKBoneOrientationCache::assignBonesToAnimator() {
    // Uses a local result, so orientations stays untouched and need not have been filled before.
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(&transform(), found, kSnapshotSearchDepth, false);
    for (IKBoneOrientation* orientation : found) {
        orientation->assignToEffector();
    }
}

void IKBoneOrientationCache::describe(engine::TypeBuilder<IKBoneOrientationCache>& type) {
    type.field("ik", &IKBoneOrientationCache::ik)
        .field("orientations", &IKBoneOrientationCache::orientations);
    type.method("generate", &IKBoneOrientationCache::generate)
        .method("saveBoneOrientations", &IKBoneOrientationCache::saveBoneOrientations)
        .method("saveEffectorOrientations", &IKBoneOrientationCache::saveEffectorOrientations)
        .method("assignToEffectors", &IKBoneOrientationCache::assignToEffectors)
        .method("assignToBones", &IKBoneOrientationCache::assignToBones)
        .method("assignBonesToAnimator", &IKBoneOrientationCache::assignBonesToAnimator);
}

}  // namespace posegame
