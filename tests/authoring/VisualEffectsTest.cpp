// The visual effects: the drifting trail, the line cut at obstacles, the colour loops, the
// gradient background and the blurry glasses.

#include "authoring/effects/BlurGlasses.h"
#include "authoring/effects/DrawLineRendererBetween.h"
#include "authoring/effects/GradientBackground.h"
#include "authoring/effects/RainbowColorEffect.h"
#include "authoring/effects/StrobeLightEffect.h"
#include "authoring/effects/TrailRendererWithVelocity.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/shell/VectorNear.h"

#include <algorithm>
#include <cmath>

namespace posegame::testing {
namespace {

using engine::Vec3;

class VisualEffectsTest : public AuthoringFixture {
protected:
    // The test never assigns `line`, so the component has to find the renderer on its own object;
    // that is why the LineRenderer is added before it.
    TrailRendererWithVelocity& trail() {
        engine::SceneObject& made = object("Trail");
        made.addComponent<engine::LineRenderer>();
        return made.addComponent<TrailRendererWithVelocity>();
    }
    // Every painted object gets a material of its own. The effects write to the shared material,
    // so one common to several objects would mix their colours.
    engine::MeshRenderer& painted(const std::string& name) {
        auto& renderer = object(name).addComponent<engine::MeshRenderer>();
        renderer.setSharedMaterial(std::make_shared<engine::Material>());
        return renderer;
    }
};

TEST_F(VisualEffectsTest, TheTrailDropsPointsAsFastAsItsObjectMoves) {
    struct Case {
        float stepPerFrame;
        int points;  // after 10 frames: the object's own and the ones dropped
    };
    // Standing still leaves one dropped point plus the object's own, so 2. At 0.06 a frame a point
    // falls every second frame, 0.12 apart: 5 dropped and 6 in all. At 0.3 each of the 10 frames
    // drops one, which gives 11.
    for (const Case& c : {Case{0, 2}, Case{0.06f, 6}, Case{0.3f, 11}}) {
        SCOPED_TRACE(c.stepPerFrame);
        TrailRendererWithVelocity& made = trail();
        for (int frame = 1; frame <= 10; ++frame) {
            made.transform().setPosition({c.stepPerFrame * frame, 0, 0});
            world.frame(kEighth);
        }
        EXPECT_EQ(made.points.size(), size_t(c.points));
        // Entry 0 follows the object and never expires, so it has no spawn time; spawnTimes[i]
        // therefore belongs to points[i + 1].
        EXPECT_EQ(made.spawnTimes.size(), made.points.size() - 1);
        EXPECT_TRUE(near(made.points[0], made.transform().position()));
        EXPECT_EQ(made.line->positions(), made.points) << "the line shows every point";
        // All cases share one world, so the finished trail is switched off before the next one is
        // made.
        made.sceneObject().setActive(false);
    }
}

TEST_F(VisualEffectsTest, TrailPointsDriftAgainstTheVelocityAndExpire) {
    TrailRendererWithVelocity& still = trail();
    for (float x : {1.0f, 2.0f, 3.0f}) {
        still.transform().setPosition({x, 0, 0});
        world.frame(kEighth);
    }
    const std::vector<Vec3> dropped = still.points;
    // 30 frames are 3.75 s. The oldest point was dropped in the first frame and is now 4 s old,
    // still below the 5 s lifetime, so nothing may have changed.
    world.frames(30, kEighth);
    EXPECT_EQ(still.points, dropped) << "without velocity the points stay where dropped";
    // Ten more frames bring the three dropped points to ages of 5.25, 5.125 and 5 s.
    world.frames(10, kEighth);
    ASSERT_EQ(still.points.size(), 2u) << "gone after 5 s; one new point where the object is";
    EXPECT_TRUE(near(still.points[1], {3, 0, 0}));

    TrailRendererWithVelocity& drifting = trail();
    drifting.velocity = {0, 1, 0};
    drifting.setVelocityMultiplier(2);
    // This frame drops the first point at the origin; only the two frames after it count as drift.
    // Velocity 1 times multiplier 2 over 0.125 s is 0.25 a frame, directed against the velocity.
    world.frame(kEighth);
    world.frames(2, kEighth);
    // The oldest point is at the back of the list, while index 0 stays on the object however far
    // the others drift.
    EXPECT_TRUE(near(drifting.points.back(), {0, -0.5f, 0})) << "two frames of 0.25 down";
    EXPECT_TRUE(near(drifting.points[0], {0, 0, 0}));
}

TEST_F(VisualEffectsTest, TheLineEndsAtTheFirstObstacle) {
    engine::Transform& from = object("From").transform();
    engine::Transform& to = object("To").transform();
    to.setPosition({0, 0, 10});
    engine::SceneObject& holder = object("Line");
    auto& line = holder.addComponent<engine::LineRenderer>();
    auto& between = holder.addComponent<DrawLineRendererBetween>();
    between.lineRenderer = &line;
    between.from = &from;
    between.to = &to;
    // The extension counts from `to` along the line: 10 plus 2 puts the free end at z = 12.
    between.extendedLength = 2;
    world.frame();
    EXPECT_TRUE(near(line.getPosition(1), {0, 0, 12})) << "no obstacle: past `to`";

    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 0, 5});
    // A collider of default size is one unit wide, so centred at z = 5 its near face lies at 4.5,
    // where the line has to stop.
    wall.addComponent<engine::BoxCollider>();
    world.frames(2);
    EXPECT_TRUE(near(line.getPosition(1), {0, 0, 4.5f}, 1e-3f));

    // No frame runs between this and the check, so the folding must happen in the deactivation
    // itself and not in an update.
    holder.setActive(false);
    EXPECT_TRUE(near(line.getPosition(1), {0, 0, 0})) << "folded onto `from`";
}

TEST_F(VisualEffectsTest, TheRainbowCyclesItsColoursAndAnEmptyListStaysStill) {
    auto& tweens = world.service<engine::TweenManager>();
    engine::MeshRenderer& empty = painted("Empty");
    // The list is cleared after the component was added and before the first frame. The colours
    // must therefore not be turned into a tween before that frame, or the count below would not be
    // 0.
    empty.sceneObject().addComponent<RainbowColorEffect>().colors.clear();
    world.frames(3);
    EXPECT_EQ(tweens.activeCount(), 0);

    engine::MeshRenderer& lit = painted("Lit");
    lit.sceneObject().addComponent<RainbowColorEffect>();
    // Four frames are 0.5 s, the time one colour takes, so the material should now show the first
    // colour exactly.
    world.frames(4, kEighth);
    engine::Color first = lit.sharedMaterial()->getColor("_EmissionColor");
    // The emission is scaled by a power of two: 2^-0.25 is about 0.841, so red 1 becomes 0.841 and
    // green 4/255 becomes about 0.013. Alpha is not scaled and stays 1.
    const float dim = std::pow(2.0f, -0.25f);
    EXPECT_NEAR(first.r, dim, 1e-3f);
    EXPECT_NEAR(first.g, 4 / 255.0f * dim, 1e-3f);
    EXPECT_FLOAT_EQ(first.a, 1);
    // Five colours of four frames each make one full cycle of 2.5 s, which ends on the first
    // colour again.
    world.frames(4 * 5, kEighth);
    EXPECT_NEAR(lit.sharedMaterial()->getColor("_EmissionColor").r, dim, 1e-2f)
        << "round again after five colours";
}

TEST_F(VisualEffectsTest, TheGradientBackgroundColoursItsMeshFromBottomToTop) {
    engine::SceneObject& background = object("Background");
    auto mesh = std::make_shared<engine::Mesh>();
    // Only the height matters for the mix. The vertices span y from -1 to 1, so the one at y = 0
    // lies halfway and gets half of each colour, (0.5, 0, 0.5).
    mesh->setVertices({{0, -1, 0}, {1, 0, 0}, {0, 1, 0}});
    auto& filter = background.addComponent<engine::MeshFilter>();
    filter.setSharedMesh(mesh);
    auto& gradient = background.addComponent<GradientBackground>();
    gradient.topColor = {1, 0, 0, 1};
    gradient.bottomColor = {0, 0, 1, 1};
    world.frame();
    // The mesh is fetched from the filter again because the effect gives it a coloured copy;
    // `mesh` still points to the one passed in, which must keep its empty colour list.
    const auto& colors = filter.sharedMesh()->colors();
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors[0], engine::Color(0, 0, 1, 1));
    EXPECT_EQ(colors[1], engine::Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(colors[2], engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(mesh->colors().empty()) << "the shared mesh is left alone";
}

TEST_F(VisualEffectsTest, TheStrobeSwingsAndFadesBetweenItsEnds) {
    engine::MeshRenderer& lamp = painted("Lamp");
    auto& strobe = object("Strobe").addComponent<StrobeLightEffect>();
    strobe.light = &lamp;
    // Black to white makes the red channel alone a measure of how far the fade has come.
    strobe.fromColor = {0, 0, 0, 1};
    strobe.toColor = {1, 1, 1, 1};
    strobe.speed = 1;
    // Euler angles may come back as 350 instead of -10. The difference from 0 is signed, so the
    // values can be compared and their maximum taken.
    auto swing = [&] {
        return engine::math::deltaAngle(
            0, engine::math::toEuler(strobe.transform().localRotation()).z);
    };
    // A frame of zero length starts the effect without moving it on, which shows the starting end
    // of the swing.
    world.frame(0);
    EXPECT_NEAR(swing(), -10, 1e-3f);
    float widest = -10;
    float brightest = 0;
    for (int frame = 0; frame < 12; ++frame) {  // 1.5 s: the longest first half
        world.frame(kEighth);
        widest = std::max(widest, swing());
        brightest = std::max(brightest, lamp.sharedMaterial()->color().r);
    }
    // The peak is only sampled every 0.125 s and can fall between two frames, hence the wide
    // tolerance here and the 0.95 below instead of 1.
    EXPECT_NEAR(widest, 10, 0.5f);
    EXPECT_GT(brightest, 0.95f);
}

TEST_F(VisualEffectsTest, BlurryGlassesBlurTheSceneCameraBetweenTheirAmounts) {
    // Created inactive so that the first activation, which looks for the camera, happens under the
    // control of the test and while no camera exists.
    auto& glasses = inactive<BlurGlasses>("Glasses");
    glasses.sceneObject().setActive(true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Main camera not found on scene, using fall back but fix it!"));
    EXPECT_FALSE(glasses.blur);
    glasses.sceneObject().setActive(false);

    engine::SceneObject& camera = object("Camera");
    camera.addComponent<engine::Camera>();
    glasses.highBlurAmount = 0.8f;
    glasses.lowBlueAmount = 0.2f;
    // The camera is looked up on every activation, so switching the glasses off and on again is
    // enough to recover from the earlier failure.
    glasses.sceneObject().setActive(true);
    ASSERT_TRUE(glasses.blur);
    EXPECT_EQ(&glasses.blur->sceneObject(), &camera);
    // Before any ratio is set the blur is at 1, outside the low to high range set above.
    EXPECT_FLOAT_EQ(glasses.blur->blurAmount(), 1);
    struct Case {
        float ratio;
        float amount;
    };
    // The ratio is clamped to 0..1 and then mixes the two amounts: -1 gives the low 0.2, 0.5 gives
    // 0.2 + 0.5 * 0.6 = 0.5, and 2 gives the high 0.8.
    for (const Case& c : {Case{-1, 0.2f}, Case{0.5f, 0.5f}, Case{2, 0.8f}}) {
        glasses.setBlurRatio(c.ratio);
        EXPECT_FLOAT_EQ(glasses.blur->blurAmount(), c.amount) << c.ratio;
    }
    glasses.sceneObject().setActive(false);
    // The blur component is checked only after a frame has passed, which leaves time for a removal
    // that is carried out at the end of the frame.
    world.frame();
    EXPECT_FALSE(camera.getComponent<engine::BlurEffect>());
}

}  // namespace
}  // namespace posegame::testing
