#pragma once
// Helpers of the puppet tests: a world with a ground box and a humanoid skeleton standing on
// it (HumanoidSkeleton), frames of one fixed step each, and bone lookups.

#include "engine/ik/HumanoidSkeleton.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/puppet/Puppet.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string_view>

namespace engine::testing {

inline Transform* findBoneNamed(Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.child(i);
        if (child->name() == name) {
            return child;
        }
        if (Transform* found = findBoneNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// A ground box and a humanoid standing on it, in a world of its own.
struct PuppetScene {
    static constexpr float kStep = 0.02f;

    PuppetScene() : character(HumanoidSkeleton::build(world)) {
        SceneObject& ground = world.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().setSize({20, 1, 20});
    }

    /// A puppet on the character's root, with these weights, not yet started.
    Puppet& addPuppet(Puppet::Mode mode = Puppet::Mode::Active, float pinWeight = 1,
                      float muscleWeight = 1) {
        Puppet& puppet = character.addComponent<Puppet>();
        puppet.mode = mode;
        puppet.pinWeight = pinWeight;
        puppet.muscleWeight = muscleWeight;
        return puppet;
    }

    /// Frames of one fixed step each.
    void frames(int count) { world.frames(count, kStep); }

    Transform& bone(std::string_view name) {
        Transform* found = findBoneNamed(character.transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    TestWorld world;
    SceneObject& character;
};

class PuppetTest : public ::testing::Test, public PuppetScene {};

}  // namespace engine::testing
