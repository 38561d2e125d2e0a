/*
 * Checks the order in which Sys::FindChild searches a small tree where two names occur twice at
 * different depths.
 */
#include "publisher/zq/Sys.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace posegame::zq {
namespace {

TEST(SysTest, FindChildPrefersADirectChildThenSearchesDepthFirst) {
    engine::testing::TestWorld world;
    engine::SceneObject& root = world.createObject("Root");
    // Siblings keep creation order here: First holds Target, which holds Deeper; Second holds
    // another Deeper; the direct Target comes last.
    engine::Transform& first = world.createObject("First", &root.transform()).transform();
    engine::Transform& deepTarget = world.createObject("Target", &first).transform();
    engine::Transform& deeper = world.createObject("Deeper", &deepTarget).transform();
    engine::Transform& second = world.createObject("Second", &root.transform()).transform();
    engine::Transform& lateDeeper = world.createObject("Deeper", &second).transform();
    engine::Transform& directTarget = world.createObject("Target", &root.transform()).transform();
    world.createObject("Hidden", &second).setActive(false);

    // A plain depth-first walk would meet the Target under First before this one, so direct
    // children must be checked first.
    EXPECT_EQ(Sys::FindChild(root.transform(), "Target"), &directTarget);
    // Root has no direct child of this name, so the search goes down First's branch before
    // Second's.
    EXPECT_EQ(Sys::FindChild(root.transform(), "Deeper"), &deeper);
    EXPECT_NE(Sys::FindChild(root.transform(), "Deeper"), &lateDeeper);
    // Inactive objects are found too.
    EXPECT_NE(Sys::FindChild(root.transform(), "Hidden"), nullptr);
    EXPECT_EQ(Sys::FindChild(root.transform(), "Missing"), nullptr);
    EXPECT_EQ(Sys::FindChild(deeper, "Deeper"), nullptr);  // the start itself never counts
}

}  // namespace
}  // namespace posegame::zq
