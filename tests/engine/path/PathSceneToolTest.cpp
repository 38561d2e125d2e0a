/*
 * Checks that a tool attached to a path creator has its hook run on each change, and that it lets
 * go of the creator at the right times. The fixture puts creator and tool on separate objects of
 * one world and connects them, so a test can disable, redirect or destroy either side. Listener
 * counts on the creator show whether a connection was left behind or doubled.
 */
#include "engine/path/PathSceneTool.h"

#include "engine/core/SceneObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Reads the path inside the hook, so lastLength shows whether the new shape is already visible
// when the hook runs.
class CountingTool : public PathSceneTool {
public:
    void PathUpdated() override {
        ++updates;
        lastLength = pathCreator()->vertexPath()->length();
    }
    int updates = 0;
    float lastLength = 0;
};

class PathSceneToolTest : public ::testing::Test {
protected:
    PathSceneToolTest()
        : creator(world.createObject("Path").addComponent<PathCreator>()),
          tool(world.createObject("Road").addComponent<CountingTool>()) {
        tool.setPathCreator(&creator);
    }

    // The world is declared first because the two references are initialised from objects it
    // creates.
    testing::TestWorld world;
    PathCreator& creator;
    CountingTool& tool;
};

TEST_F(PathSceneToolTest, HookRunsOnEachChangeWithTheNewPath) {
    EXPECT_EQ(tool.updates, 0);
    // The default path has two anchors, so point 3 is its end. Moving it to z = 4 keeps the path
    // straight and makes it 4 long.
    creator.bezierPath().setPoint(3, {0, 0, 4});
    EXPECT_EQ(tool.updates, 1);
    EXPECT_NEAR(tool.lastLength, 4, 1e-5f);
    creator.setMaxAngleError(2);
    EXPECT_EQ(tool.updates, 2);
}

TEST_F(PathSceneToolTest, NoHookWithoutAutoUpdateOrWhileDisabled) {
    tool.setAutoUpdate(false);
    creator.bezierPath().setPoint(3, {0, 0, 4});
    EXPECT_EQ(tool.updates, 0);
    tool.setAutoUpdate(true);
    tool.setEnabled(false);
    creator.bezierPath().setPoint(3, {0, 0, 5});
    EXPECT_EQ(tool.updates, 0);
    tool.setEnabled(true);
    creator.bezierPath().setPoint(3, {0, 0, 6});
    EXPECT_EQ(tool.updates, 1);
    // Turning the tool off and on again must not leave a second connection, which would run the
    // hook twice per change.
    EXPECT_EQ(creator.pathUpdated().listenerCount(), 1);
}

TEST_F(PathSceneToolTest, SwitchingCreatorsAndLosingOne) {
    PathCreator& other = world.createObject("Other").addComponent<PathCreator>();
    tool.setPathCreator(&other);
    creator.bezierPath().setPoint(3, {0, 0, 4});
    EXPECT_EQ(tool.updates, 0);
    // Following another creator also disconnects from the first one.
    EXPECT_EQ(creator.pathUpdated().listenerCount(), 0);
    other.bezierPath().setPoint(3, {0, 0, 4});
    EXPECT_EQ(tool.updates, 1);

    world.destroyImmediate(other.sceneObject());
    tool.setEnabled(false);  // unfollowing a creator that is gone is harmless
    tool.setEnabled(true);
    // The tool reports null once its creator is destroyed instead of keeping a stale pointer.
    EXPECT_EQ(tool.pathCreator(), nullptr);
}

TEST_F(PathSceneToolTest, DestroyedToolStopsListening) {
    world.destroyImmediate(tool.sceneObject());
    // The destroyed tool must have disconnected, otherwise the edit below would call into an
    // object that no longer exists.
    EXPECT_EQ(creator.pathUpdated().listenerCount(), 0);
    creator.bezierPath().setPoint(3, {0, 0, 4});
}

}  // namespace
}  // namespace engine
