#pragma once
// Test helper: 3D vectors equal within a tolerance on every axis, as a gtest assertion.

#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace posegame::testing {

inline ::testing::AssertionResult near(engine::Vec3 actual, engine::Vec3 expected,
                                       float tolerance = 1e-4f) {
    engine::Vec3 gap = glm::abs(actual - expected);
    if (gap.x <= tolerance && gap.y <= tolerance && gap.z <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace posegame::testing
