// The level props: the cereal box's pouring, the pimple's pop, the veil's growth, the
// scrolling row, and the smaller props.

#include "authoring/props/BouncyObstacle.h"
#include "authoring/props/CerealBox.h"
#include "authoring/props/PerpetuallyMovingObjects.h"
#include "authoring/props/Pimple.h"
#include "authoring/props/Wall.h"
#include "authoring/props/WeddingVeil.h"
#include "authoring/props/WheelController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/shell/VectorNear.h"

#include <cmath>

namespace posegame::testing {
namespace {

using engine::Vec3;

// Builds the props from bare objects. Most tests fill in a prop's fields first and then run a
// frame, in which the prop starts with them.
class LevelPropsTest : public AuthoringFixture {
protected:
    /// A box below a level, pouring into a one-unit volume at (0, 5, 0).
    CerealBox& cerealBox(int maxCount) {
        engine::SceneObject& level = object("Level");
        level.addComponent<Level>();
        engine::SceneObject& volume = object("Volume", &level.transform());
        volume.transform().setPosition({0, 5, 0});
        volume.addComponent<engine::MeshFilter>().setSharedMesh(cube());
        volume.addComponent<engine::MeshRenderer>();
        // The piece to copy lies outside the level and is inactive, so it is neither seen nor
        // counted by piecesIn, which looks at the level's children only.
        engine::SceneObject& piece = object("Piece");
        piece.setActive(false);
        piece.transform().setLocalScale(Vec3(0.2f));
        auto& box = object("Box", &level.transform()).addComponent<CerealBox>();
        box.spawnBounds = &volume.transform();
        box.cerealPiecePrefab = &piece;
        box.maxCerealPieceCount = maxCount;
        world.frame();
        return box;
    }
    static std::shared_ptr<engine::Mesh> cube() {
        auto mesh = std::make_shared<engine::Mesh>();
        // Two opposite corners are enough to give the mesh bounds of one unit; it has no
        // triangles.
        mesh->setVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
        return mesh;
    }
    int piecesIn(const CerealBox& box) const {
        int pieces = 0;
        for (const auto& child : box.level->sceneObject().children()) {
            pieces += child->name().starts_with("Piece") ? 1 : 0;
        }
        return pieces;
    }
};

TEST_F(LevelPropsTest, TheCerealBoxPoursAtMostItsMaximum) {
    for (int maxCount : {0, 1, 5, 100}) {
        SCOPED_TRACE(maxCount);
        CerealBox& box = cerealBox(maxCount);
        box.setShouldPourCereal(true);
        // Each step of 0.2 is more than the box needs to pour, so every frame could add a piece.
        // The 20 steps beyond the maximum show that it stops there.
        for (int step = 1; step <= maxCount + 20; ++step) {
            box.transform().setPosition({0.2f * step, 0, 0});
            world.frame();
        }
        EXPECT_EQ(box.spawnedCerealCount, maxCount);
        EXPECT_EQ(piecesIn(box), maxCount);
        // Stops this case's box, which stays in the world while the next case builds its own.
        box.level->sceneObject().setActive(false);
    }
}

TEST_F(LevelPropsTest, TheCerealBoxPoursOnceItHasMovedFarEnough) {
    CerealBox& box = cerealBox(100);
    box.transform().setPosition({1, 0, 0});
    world.frame();
    EXPECT_EQ(box.spawnedCerealCount, 0) << "not while the flag is off";
    box.setShouldPourCereal(true);
    world.frame();
    EXPECT_EQ(box.spawnedCerealCount, 1) << "more than 0.1 from the origin: at once";
    // A pour starts the distance anew, so six steps of 0.05 add two pieces to the first one and
    // not six.
    for (int frame = 1; frame <= 6; ++frame) {
        box.transform().setPosition({1 + 0.05f * frame, 0, 0});
        world.frame();
    }
    EXPECT_EQ(box.spawnedCerealCount, 3) << "every third step of 0.05";
    for (const auto& child : box.level->sceneObject().children()) {
        if (child->name().starts_with("Piece")) {
            Vec3 at = child->transform().position();
            EXPECT_LE(std::abs(at.x), 0.5f);
            EXPECT_LE(std::abs(at.y - 5), 0.5f) << "inside the pouring volume";
            EXPECT_TRUE(near(child->transform().localScale(), Vec3(0.2f)));
        }
    }

    box.spawnBounds->setPosition({3, 5, 0});  // the volume travels with the box
    box.transform().setPosition({2, 0, 0});
    world.frame();
    // Must hold before the next line, which takes the level's last child for the piece just
    // poured.
    ASSERT_EQ(box.spawnedCerealCount, 4);
    const engine::Transform& last = box.level->sceneObject().children().back()->transform();
    EXPECT_LE(std::abs(last.position().x - 3), 0.5f);
}

TEST_F(LevelPropsTest, APimplePopsOnceOnAFingerDownOverIt) {
    engine::SceneObject& plane = object("Touch Plane");
    auto& touches = plane.addComponent<TouchPlane>();
    engine::SceneObject& effect = object("Explosion", &plane.transform());
    effect.setActive(false);
    auto& pimple = object("Pimple", &plane.transform()).addComponent<Pimple>();
    pimple.transform().setPosition({1, 1, 0});
    pimple.explosionEffect = &effect;
    // The effect now hangs below the pimple, which switches itself off when it pops. To be seen it
    // has to be moved out first, and the last check finds it below the plane.
    effect.transform().setParent(&pimple.transform());
    world.frame();

    touches.touchToggleListeners.emit({1.05f, 1.05f, 0}, false, {});
    // This finger is 0.2 away and does nothing, while the one below, about 0.07 away in x and y,
    // pops the pimple.
    touches.touchToggleListeners.emit({1.2f, 1, 0}, true, {});
    // Five seconds, far longer than a pop takes, so a late one would show here.
    world.frames(40, kEighth);
    EXPECT_FALSE(pimple.activated) << "a finger up, and one down too far";

    touches.touchToggleListeners.emit({1.05f, 1.05f, -30}, true, {});
    // The pimple reacts at once but bursts later: after 0.375 s the effect is still off, and after
    // 0.625 s it is on.
    world.frames(3, kEighth);
    EXPECT_TRUE(pimple.activated) << "depth does not count";
    EXPECT_FALSE(effect.activeSelf());
    world.frames(2, kEighth);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_FALSE(pimple.sceneObject().activeSelf());
    EXPECT_EQ(effect.transform().parent(), &plane.transform()) << "survives the pimple";
}

TEST_F(LevelPropsTest, TheVeilBlendsTowardsItsCountAndStaysFiniteWithoutAMaximum) {
    engine::SceneObject& camera = object("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    auto& rig = camera.addComponent<CameraMultiTarget>();
    struct Case {
        int maxCount;
        int from;
        float ratio;  // reached after the blend
    };
    // After one increment the ratios are 5 / 10 = 0.5, 13 / 10 limited to 1, and 1 for a maximum
    // of 0, where a plain division would not give a finite number.
    for (const Case& c : {Case{10, 4, 0.5f}, Case{10, 12, 1}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.maxCount);
        auto& veil = inactive<WeddingVeil>("Veil");
        veil.sceneObject().addComponent<engine::LineRenderer>().setSharedMaterial(
            std::make_shared<engine::Material>());
        veil.maxCount = c.maxCount;
        veil.count = c.from;
        veil.paddingStart = 1;
        veil.paddingEnd = 3;
        veil.tilingStart = 2;
        veil.tilingEnd = 6;
        veil.trailSpeedStartZ = 1;
        veil.trailSpeedEndZ = 5;
        veil.sceneObject().setActive(true);
        world.frame();
        veil.increment();
        world.frames(5, kEighth);
        EXPECT_EQ(veil.count, c.from + 1);
        // The padding follows the eased ratio, while the trail speed and the tiling follow the
        // plain one. At 0.5 the padding is about 1.59, the speed 3 and the tiling 4.
        EXPECT_NEAR(rig.PaddingDown, 1 + 2 * engine::ease(engine::Ease::InSine, c.ratio), 1e-4f);
        EXPECT_NEAR(veil.trailVelocity.z, 1 + 4 * c.ratio, 1e-4f);
        auto* line = veil.sceneObject().getComponent<engine::LineRenderer>();
        EXPECT_NEAR(line->sharedMaterial()->mainTextureScale().x, 2 + 4 * c.ratio, 1e-4f);
        EXPECT_TRUE(std::isfinite(rig.Pitch));
        // The cases share one camera rig, so this veil must stop before the next one sets the
        // padding.
        veil.sceneObject().setActive(false);
    }
}

TEST_F(LevelPropsTest, TheRowScrollsAndReentersWithItsSpacing) {
    struct Case {
        float startX, endX;  // as set in the template
        float wrappedStart, wrappedEnd;
        float reentryGap;  // behind the row's last child
    };
    for (const Case& c : {Case{0, 0, 2, 8, 2}, Case{-2, 6, 0, 8, 4}}) {
        auto& row = inactive<PerpetuallyMovingObjects>("Row");
        for (float x : {0.0f, 2.0f, 4.0f}) {
            object("Item", &row.transform()).transform().setLocalPosition({x, 1, 0});
        }
        row.localStartX = c.startX;
        row.localEndX = c.endX;
        row.speed = 1;
        row.sceneObject().setActive(true);
        // A frame of no length starts the row and sets its ends without moving it, so the distance
        // below is exactly 36 / 8 = 4.5.
        world.frame(0);
        EXPECT_FLOAT_EQ(row.localStartX, c.wrappedStart);
        EXPECT_FLOAT_EQ(row.localEndX, c.wrappedEnd);
        world.frames(36, kEighth);
        const float span = c.wrappedEnd - c.wrappedStart;
        std::vector<float> xs;
        for (const auto& item : row.children) {
            xs.push_back(item->localPosition().x);
            EXPECT_LE(item->localPosition().x, c.wrappedEnd);
            EXPECT_FLOAT_EQ(item->localPosition().y, 1);
        }
        EXPECT_NEAR(xs[0], std::fmod(4.5f - c.wrappedStart, span) + c.wrappedStart, 1e-4f);
        // The last item goes from 4 to 8.5, past the end at 8, and drops by the span: to 2.5 with
        // a span of 6, to 0.5 with a span of 8. The first item is at 4.5, which gives the gaps of
        // 2 and 4.
        EXPECT_NEAR(xs[2], 4 + 4.5f - span, 1e-4f) << "passed the end and jumped back";
        EXPECT_NEAR(xs[0] - xs[2], c.reentryGap, 1e-4f) << "re-entered one gap behind";
        row.sceneObject().setActive(false);
    }
}

TEST_F(LevelPropsTest, WheelsWallsAndBouncyObstacles) {
    auto& wheel = object("Wheel").addComponent<WheelController>();
    wheel.rotateDirection = {0, 0, 1};
    wheel.rotateSpeed = 90;
    world.frame(kEighth);
    EXPECT_TRUE(near(engine::math::up(wheel.transform().rotation()), {0, 1, 0}))
        << "still until switched on";
    wheel.isRotating = true;
    world.frames(8, kEighth);
    // Eight frames of an eighth of a second at 90 degrees a second make a quarter turn about z,
    // which carries up from +y to -x.
    EXPECT_TRUE(near(engine::math::up(wheel.transform().rotation()), {-1, 0, 0}, 1e-3f));

    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1, 0});
    // The collider sits on a child, so the wall has to look below itself for it, and the obstacle
    // has to pass its layer down to it.
    auto& brick = object("Brick", &wall.transform()).addComponent<engine::BoxCollider>();
    brick.setSize({1, 2, 1});
    auto& walled = wall.addComponent<Wall>();
    auto& obstacle = wall.addComponent<BouncyObstacle>();
    world.frame();
    EXPECT_EQ(walled.collider.get(), &brick);
    // The brick is 2 high and centred at y = 1, so its top is at 1 + 1 = 2.
    EXPECT_NEAR(walled.getTopY(), 2, 1e-4f);
    const int layer = world.layers().indexOf("BouncyObstacle");
    EXPECT_EQ(obstacle.sceneObject().layer(), layer);
    EXPECT_EQ(brick.sceneObject().layer(), layer);
}

}  // namespace
}  // namespace posegame::testing
