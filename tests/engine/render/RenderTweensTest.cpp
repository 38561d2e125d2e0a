/*
 * Runs tweens on materials, cameras and lights inside a test world and checks where they leave
 * their targets. A test starts tweens through the world's TweenManager, steps the world by whole
 * frames and then reads the target, so the outcome depends only on the frame count. The fixture's
 * renderers all begin with one shared material, which shows whether a material tween leaks into
 * its neighbours. The last test destroys the targets halfway and expects the tweens to stop
 * without logging an error.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class RenderTweensTest : public ::testing::Test {
protected:
    // Hands the same material to each renderer it makes, so a tween that wrote to the shared one
    // would show up in the others.
    MeshRenderer& renderer(const char* name) {
        auto& added = world.createObject(name).addComponent<MeshRenderer>();
        added.setSharedMaterial(shared);
        return added;
    }

    testing::TestWorld world;
    // The member has the same name as the namespace; in `tweens::color(tweens, ...)` the part
    // before `::` can only name the namespace, so both resolve.
    TweenManager& tweens = world.service<TweenManager>();
    std::shared_ptr<Material> shared = std::make_shared<Material>();
};

TEST_F(RenderTweensTest, MaterialTweensChangeOnlyTheRenderersOwnCopy) {
    MeshRenderer& tinted = renderer("Tinted");
    MeshRenderer& glowing = renderer("Glowing");
    MeshRenderer& fading = renderer("Fading");
    shared->setColor(Color(0.2f, 0.4f, 0.6f, 1));
    tweens::materialColor(tweens, tinted, Color(1, 0, 0, 0.5f), 0.5f);
    tweens::materialColor(tweens, glowing, Color(0, 1, 0, 1), 0.5f, "_EmissionColor");
    tweens::materialFade(tweens, fading, 0.25f, 0.5f);
    // A frame is a sixtieth of a second here, so the half-second tweens need 30 frames and the
    // extra one carries them past their end.
    world.frames(31);

    expectColor(tinted.sharedMaterial()->color(), Color(1, 0, 0, 0.5f));
    expectColor(glowing.sharedMaterial()->getColor("_EmissionColor"), Color(0, 1, 0, 1));
    expectColor(glowing.sharedMaterial()->color(), Color(0.2f, 0.4f, 0.6f, 1));
    expectColor(fading.sharedMaterial()->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    expectColor(shared->color(), Color(0.2f, 0.4f, 0.6f, 1));
    // The glow tween added this colour to its renderer's copy, so the shared material must still
    // lack it.
    EXPECT_FALSE(shared->hasColor("_EmissionColor"));

    auto& bare = world.createObject("Bare").addComponent<MeshRenderer>();
    EXPECT_THROW(tweens::materialFade(tweens, bare, 0, 1), std::invalid_argument);
}

TEST_F(RenderTweensTest, CameraAndLightTweensReachTheirEnds) {
    SceneObject& object = world.createObject("Rig");
    auto& camera = object.addComponent<Camera>();
    auto& light = object.addComponent<Light>();
    tweens::fieldOfView(tweens, camera, 30, 1).setEase(Ease::Linear);
    tweens::backgroundColor(tweens, camera, Color(0, 0, 1, 1), 1);
    tweens::color(tweens, light, Color(1, 0.5f, 0, 1), 1);
    tweens::intensity(tweens, light, 3, 1);
    world.frames(30);
    // Halfway through a linear second, the angle has gone from 60 to 45 on its way to 30. One
    // frame moves it by half a degree, which is the tolerance.
    EXPECT_NEAR(camera.fieldOfView(), 45, 0.5f);
    world.frames(31);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 30);
    expectColor(camera.backgroundColor(), Color(0, 0, 1, 1));
    expectColor(light.color(), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(light.intensity(), 3);
}

TEST_F(RenderTweensTest, DestroyingTheTargetEndsItsTweensQuietly) {
    LogCapture log;
    SceneObject& object = world.createObject("Doomed");
    auto& camera = object.addComponent<Camera>();
    auto& light = object.addComponent<Light>();
    MeshRenderer& doomed = renderer("Doomed Renderer");
    Tween zoom = tweens::fieldOfView(tweens, camera, 10, 1);
    Tween dim = tweens::intensity(tweens, light, 0, 1);
    Tween fade = tweens::materialFade(tweens, doomed, 0, 1);
    // The tweens last a second, so they are still running when their targets go.
    world.frames(5);
    world.destroy(object);
    world.destroy(doomed.sceneObject());
    world.frames(2);
    EXPECT_FALSE(zoom.isActive());
    EXPECT_FALSE(dim.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
