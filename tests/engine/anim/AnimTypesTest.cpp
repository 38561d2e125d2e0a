/*
 * Checks that the animation components work when they are created from asset templates rather than
 * by code. The fixture registers their types and sets the content root; after that a template can
 * be loaded, instantiated and advanced frame by frame. The bone positions show whether a clip
 * reached the right copy. Methods are called through the type registry by name, the way scene
 * events do it.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::bone;

class AnimTypesTest : public ::testing::Test {
protected:
    AnimTypesTest() {
        registerAnimTypes(world.service<TypeRegistry>());
        // The root is the folder above "anim", so the template names below start with "anim/".
        assets.setContentRoot(testing::animData().parent_path());
    }

    // The world must be declared before `assets`, which is initialised from it. The constructor
    // body runs after both.
    testing::TestWorld world;
    AssetLibrary& assets = world.service<AssetLibrary>();
};

TEST_F(AnimTypesTest, TemplateCopiesLoadTheirControllerAndAnimateTheirOwnBones) {
    SceneObject& original = assets.loadTemplate("anim/girl");
    SceneObject& first = assets.instantiate(original);
    SceneObject& second = assets.instantiate(original);
    Animator& animator = *first.getComponent<Animator>();
    ASSERT_NE(animator.runtimeAnimatorController(), nullptr);
    // The copies share one controller, while playing time and triggers belong to each animator, as
    // the end of this test shows.
    EXPECT_EQ(animator.runtimeAnimatorController(),
              second.getComponent<Animator>()->runtimeAnimatorController());
    EXPECT_FLOAT_EQ(animator.speed(), 0.5f);

    world.frames(30);  // 0.25 s of Idle at half speed
    EXPECT_NEAR(bone(first, "Hips").localPosition().y, 1.05f, 1e-5f);
    EXPECT_NEAR(bone(second, "Hips").localPosition().y, 1.05f, 1e-5f);
    // The template itself must not be animated, or later copies would start in a changed pose.
    EXPECT_EQ(bone(original, "Hips").localPosition().y, 0.0f);

    // Scene events reach setTrigger by name.
    const TypeInfo* type = world.service<TypeRegistry>().find("Animator");
    // Only the first copy gets the trigger; the second has to stay in Idle.
    type->findMethod("setTrigger")->invoke(animator, MethodArg(std::string("Wave")));
    world.frame(0.1f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash,
              Animator::stringToHash("Wave"));
    EXPECT_EQ(second.getComponent<Animator>()->getCurrentAnimatorStateInfo(0).shortNameHash,
              Animator::stringToHash("Idle"));
}

TEST_F(AnimTypesTest, AMissingControllerIsLoggedAndRefused) {
    LogCapture log;
    SceneObject& lost = assets.instantiate(assets.loadTemplate("anim/lost"));
    // The exception thrown while loading is caught and logged, so the object still exists, with an
    // animator that has no controller.
    EXPECT_EQ(lost.getComponent<Animator>()->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(log.mentions("Exception in Animator.awake on 'Lost(Clone)'"))
        << log.count(LogLevel::Error);
    EXPECT_TRUE(log.mentions("none.controller.json: file not found"));
    world.frames(2);  // an animator without controller does nothing
}

TEST_F(AnimTypesTest, TheOlderPlayerLoadsItsClipsByName) {
    SceneObject& spinner = assets.instantiate(assets.loadTemplate("anim/spinner"));
    Animation& player = *spinner.getComponent<Animation>();
    ASSERT_EQ(player.clipCount(), 1);
    const TypeInfo* type = world.service<TypeRegistry>().find("Animation");
    type->findMethod("play")->invoke(player, MethodArg(std::string("idle")));
    // 30 frames are 0.5 s. This player runs at full speed, so the hips reach 1.1, where the
    // animator at half speed above came to 1.05.
    world.frames(30);
    EXPECT_TRUE(player.isPlaying("idle"));
    EXPECT_NEAR(bone(spinner, "Hips").localPosition().y, 1.1f, 1e-5f);
}

}  // namespace
}  // namespace engine
