/*
 * Builds a humanoid tree of scene objects and finds bones in such trees by name. Building works
 * from the hips outwards, since each bone needs its parent's transform and is placed by an offset
 * local to that parent. One arm routine and one leg routine serve both sides, mirrored by a sign
 * on x.
 */
#include "engine/ik/HumanoidSkeleton.h"

namespace engine {

namespace {

// The character before the suffix must be a colon, so "LeftHand" does not match "Hand". The strict
// size test keeps that index from going below zero.
bool hasConventionalName(std::string_view name, std::string_view wanted) {
    if (name == wanted) {
        return true;
    }
    return name.size() > wanted.size() && name.ends_with(wanted) &&
           name[name.size() - wanted.size() - 1] == ':';
}

Transform& addBone(World& world, const char* name, Transform& parent, Vec3 localPosition) {
    Transform& bone = world.createObject(name, &parent).transform();
    bone.setLocalPosition(localPosition);
    return bone;
}

// `side` is -1 for left and 1 for right, which puts the left arm at negative x.
void addArm(World& world, Transform& chest, float side, const char* prefix) {
    // The returned string lives until the end of the full call expression, so c_str() stays valid
    // while addBone runs.
    auto named = [prefix](const char* part) { return std::string(prefix) + part; };
    Transform& shoulder =
        addBone(world, named("Shoulder").c_str(), chest, {side * 0.03f, 0.17f, 0});
    Transform& upper = addBone(world, named("UpperArm").c_str(), shoulder, {side * 0.14f, 0, 0});
    Transform& forearm = addBone(world, named("Forearm").c_str(), upper,
                                 {side * HumanoidSkeleton::kUpperArmLength, 0, 0});
    addBone(world, named("Hand").c_str(), forearm, {side * HumanoidSkeleton::kForearmLength, 0, 0});
}

void addLeg(World& world, Transform& hips, float side, const char* prefix) {
    auto named = [prefix](const char* part) { return std::string(prefix) + part; };
    Transform& thigh = addBone(world, named("Thigh").c_str(), hips, {side * 0.09f, -0.05f, 0});
    Transform& calf =
        addBone(world, named("Calf").c_str(), thigh, {0, -HumanoidSkeleton::kThighLength, 0});
    addBone(world, named("Foot").c_str(), calf, {0, -HumanoidSkeleton::kCalfLength, 0});
}

}  // namespace

SceneObject& HumanoidSkeleton::build(World& world, std::string name, Transform* parent) {
    SceneObject& root = world.createObject(std::move(name), parent);
    // Down the leg the heights add up to 0.95 - 0.05 - 0.42 - 0.40 = 0.08, the Foot bone's height
    // above the root.
    Transform& hips = addBone(world, "Hips", root.transform(), {0, 0.95f, 0});
    Transform& spine = addBone(world, "Spine", hips, {0, 0.10f, 0});
    Transform& chest = addBone(world, "Chest", spine, {0, 0.20f, 0});
    Transform& neck = addBone(world, "Neck", chest, {0, 0.22f, 0});
    addBone(world, "Head", neck, {0, 0.10f, 0});
    addArm(world, chest, -1, "Left");
    addArm(world, chest, 1, "Right");
    addLeg(world, hips, -1, "Left");
    addLeg(world, hips, 1, "Right");
    return root;
}

// A child is tested before its own subtree, and that subtree before the next sibling. The root's
// own name is never tested.
Transform* HumanoidSkeleton::findBone(const Transform& root, std::string_view wanted) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.child(i);
        if (hasConventionalName(child->name(), wanted)) {
            return child;
        }
        if (Transform* found = findBone(*child, wanted)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
