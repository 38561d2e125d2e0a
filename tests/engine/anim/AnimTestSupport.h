#pragma once
// Helpers of the anim tests: the test data folder, a small character hierarchy and
// comparisons of vectors and rotations.

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine::testing {

inline std::filesystem::path animData() {
    return testData("anim");
}

/// "Girl" with Hips/Spine/Arm below it, as the test clips expect.
inline SceneObject& createCharacter(World& world, const std::string& name = "Girl") {
    SceneObject& root = world.createObject(name);
    SceneObject& hips = world.createObject("Hips", &root.transform());
    SceneObject& spine = world.createObject("Spine", &hips.transform());
    world.createObject("Arm", &spine.transform());
    return root;
}

inline Transform& bone(SceneObject& root, std::string_view path) {
    Transform* found = root.transform().find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

inline void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Same rotation (q and -q count as one) within `degrees`.
inline void expectNear(Quat actual, Quat expected, float degrees = 0.05f) {
    EXPECT_LT(math::angle(actual, expected), degrees);
}

}  // namespace engine::testing
