// The shipped road level as it loads from content: the road built from its path beside the
// level's path, the ball carried along it pouring cereal, and the props and effects running.

#include "authoring/effects/TrailRendererWithVelocity.h"
#include "authoring/paths/MoveConstantlyAlongPath.h"
#include "authoring/props/CerealBox.h"
#include "authoring/props/PerpetuallyMovingObjects.h"
#include "authoring/roads/RoadMeshCreator.h"
#include "engine/assets/AssetLibrary.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "tests/shell/ShellFixture.h"

#include <gtest/gtest.h>

namespace posegame::testing {
namespace {

// Loads the road level through the asset library, without the game scene, and lets 120 frames run
// so that its components build and move. The checks then read the results off the level's named
// children: the mesh and materials of the road, the distance of the mover, the cereal count of the
// ball and the trail behind its body.
class RoadLevelTest : public ShellFixture {};

TEST_F(RoadLevelTest, TheRoadIsBuiltFromItsPathAndTheBallPoursAlongIt) {
    auto& assets = world.service<engine::AssetLibrary>();
    engine::SceneObject& level = assets.instantiate(assets.loadTemplate("levels/level-011"));
    world.frames(120);
    ASSERT_TRUE(level.getComponent<BlendShapeLevel>());

    auto& road = *level.transform().find("Road")->sceneObject().getComponent<RoadMeshCreator>();
    ASSERT_TRUE(road.mesh);
    const int rings = road.pathCreator()->vertexPath()->numPoints();
    // The vertex count follows the path: eight for each path point and four more, so a path of 10
    // points gives 84.
    EXPECT_EQ(road.mesh->vertexCount(), 8 * rings + 4);
    EXPECT_EQ(road.meshHolder()->transform().parent(), &level.transform());
    ASSERT_EQ(road.meshRenderer->sharedMaterials().size(), 3u);
    // The renderer's first slot must hold a material other than the shared one that roadMaterial
    // refers to.
    EXPECT_NE(road.meshRenderer->sharedMaterials()[0], road.roadMaterial->sharedMaterial());

    auto& mover = *level.transform()
                       .find("Ball Mover")
                       ->sceneObject()
                       .getComponent<MoveConstantlyAlongPath>();
    // The mover advances 0.05 a frame, so 120 frames bring it to 6.
    EXPECT_NEAR(mover.distance, 120 * 0.05f, 1e-3f);
    auto& box = *level.transform().find("Ball")->sceneObject().getComponent<CerealBox>();
    EXPECT_GE(box.spawnedCerealCount, 30);
    EXPECT_LE(box.spawnedCerealCount, box.maxCerealPieceCount);
    auto& trail = *level.transform()
                       .find("Ball/Body")
                       ->sceneObject()
                       .getComponent<TrailRendererWithVelocity>();
    EXPECT_GT(trail.points.size(), 10u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace posegame::testing
