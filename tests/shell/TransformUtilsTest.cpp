/*
 * Exercises the helpers that search transform trees and whole scenes, and the small value helpers
 * for bounds, grid coordinates, colours and animator time. The search tests build a small tree of
 * marked objects, then vary depth, activity and the enabled flag and compare the returned pointers
 * by address. Later checks in a test often depend on state left by earlier ones, such as an object
 * deactivated halfway or an animator already advanced, so the order of the statements matters.
 */
#include "engine/anim/AnimationLoader.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "shell/utils/AnimationUtils.h"
#include "shell/utils/ColorUtils.h"
#include "shell/utils/IntVec2.h"
#include "shell/utils/TransformExtensions.h"
#include "shell/utils/TransformUtils.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace posegame::testing {
namespace {

using engine::Bounds;
using engine::SceneObject;
using engine::Vec3;
using ::testing::ElementsAre;

// An empty component whose address identifies the object it sits on. It derives from Behaviour
// because the searches need something that can be disabled.
class Marker : public engine::Behaviour {};

class TransformUtilsTest : public ShellFixture {
protected:
    SceneObject& child(SceneObject& parent, const std::string& name) {
        return world.createObject(name, &parent.transform());
    }
};

// The tree is Root (own, disabled), Child (below), Grandchild (no marker) and Deep (deep), at
// depths 0, 1, 2 and 3 from the root.
TEST_F(TransformUtilsTest, FindHonoursDepthAndActivity) {
    SceneObject& root = world.createObject("Root");
    Marker& own = root.addComponent<Marker>();
    own.setEnabled(false);
    Marker& below = child(root, "Child").addComponent<Marker>();
    // child(0) is "Child", the one child Root has so far.
    Marker& deep = child(child(root.transform().child(0)->sceneObject(), "Grandchild"), "Deep")
                       .addComponent<Marker>();

    // Depth 0 looks at the start transform alone. With false the disabled marker is skipped; with
    // true it is returned.
    EXPECT_EQ(TransformUtils::find<Marker>(&root.transform(), 0, false), nullptr);
    EXPECT_EQ(TransformUtils::find<Marker>(&root.transform(), 1, false), &below);
    EXPECT_EQ(TransformUtils::find<Marker>(&root.transform(), 0, true), &own);
    EXPECT_EQ(TransformUtils::find<Marker>(nullptr, 5, true), nullptr);

    // Deactivating Child takes its whole subtree out of the search, and Root's own marker is still
    // disabled, so nothing is left to find.
    below.sceneObject().setActive(false);
    EXPECT_EQ(TransformUtils::find<Marker>(&root.transform()), nullptr);  // deep is inactive too
    EXPECT_EQ(TransformUtils::find<Marker>(&below.transform(), 3, false), nullptr);
    EXPECT_EQ(TransformUtils::find<Marker>(&below.transform(), 3, true), &below);
    // The search by name needs depth 3 to reach Deep, and finds it although its ancestor Child is
    // inactive at this point.
    EXPECT_EQ(TransformUtils::find<Marker>(&root.transform(), "Deep", 2), nullptr);
    EXPECT_EQ(TransformUtils::find<Marker>(&root.transform(), "Deep", 3), &deep);

    std::vector<Marker*> all;
    // Depth 2 stops at Grandchild, so deep is left out; the parent's marker comes before the
    // child's.
    TransformUtils::findAll<Marker>(&root.transform(), all, 2, true);
    EXPECT_THAT(all, ElementsAre(&own, &below));
    EXPECT_THAT(TransformExtensions::findAll<Marker>(root.transform(), 5, false), ElementsAre());
}

TEST_F(TransformUtilsTest, TheGameSceneIsTheWorldAliveNow) {
    EXPECT_EQ(TransformUtils::getGameScene(), &world);
    // Loading fills the existing world instead of replacing it, so the pointer stays the same.
    world.service<engine::AssetLibrary>().loadScene(GameBoot::kGameScene);
    EXPECT_EQ(TransformUtils::getGameScene(), &world);
    EXPECT_NE(TransformUtils::findInScene<GameManager>(*TransformUtils::getGameScene(), 1, false),
              nullptr);
    {
        // A newer world takes over as the game scene while it lives; leaving the block destroys it
        // and the outer world is current again.
        engine::testing::TestWorld other;
        EXPECT_EQ(TransformUtils::getGameScene(), &other);
    }
    EXPECT_EQ(TransformUtils::getGameScene(), &world);
}

// Scene searches count a root object as depth 1, not 0: a is found at depth 1, while b, one level
// below its root, needs depth 2. "Other" is within reach too, but its root has already supplied a.
TEST_F(TransformUtilsTest, SceneSearchesTakeAtMostOneMatchPerRoot) {
    SceneObject& first = world.createObject("First");
    Marker& a = first.addComponent<Marker>();
    child(first, "Other").addComponent<Marker>();
    SceneObject& second = world.createObject("Second");
    Marker& b = child(second, "Inner").addComponent<Marker>();
    world.createObject("Third");

    std::vector<Marker*> found;
    TransformUtils::findAllInScene<Marker>(world, found, 2);
    EXPECT_THAT(found, ElementsAre(&a, &b));
    EXPECT_EQ(TransformUtils::findInScene<Marker>(world, 1, false), &a);
    first.setActive(false);
    EXPECT_EQ(TransformUtils::findInScene<Marker>(world, 1, false), nullptr);
    EXPECT_EQ(TransformUtils::findInScene<Marker>(world, 2, false), &b);
}

TEST_F(TransformUtilsTest, ParentsAndTheLevelAndControllerHelpers) {
    GameManager& game = makeGame();
    SceneObject& levelRoot = world.createObject("Level");
    Level& level = levelRoot.addComponent<Level>();
    SceneObject& prop = child(child(levelRoot, "Props"), "Box");
    EXPECT_EQ(TransformExtensions::findLevelParent(prop.transform()), &level);
    // findLevelParent starts above the given transform, so a level is not its own parent. The
    // findParent call below does accept the start transform itself.
    EXPECT_EQ(TransformExtensions::findLevelParent(levelRoot.transform()), nullptr);
    EXPECT_EQ(TransformUtils::findParent<Level>(&levelRoot.transform(), true), &level);
    EXPECT_EQ(TransformExtensions::getGameManager<GameManager>(world), &game);
}

TEST_F(TransformUtilsTest, TransformConveniencesChain) {
    SceneObject& root = world.createObject("Root");
    // A layer different from both the default and the target shows that the recursion overwrites
    // the child's value.
    child(root, "Child").setLayer(3);
    TransformUtils::setLayerRecursively(root.transform(), 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(root.transform().child(0)->sceneObject().layer(), 5);

    TransformUtils::set(root.transform()).localScaleX(2).localScaleZ(3).add(1, 0, -1);
    EXPECT_EQ(root.transform().localScale(), Vec3(2, 1, 3));
    EXPECT_EQ(root.transform().position(), Vec3(1, 0, -1));

    // The offset from the pivot is (1, 0, 0); a quarter turn about the up axis makes it (0, 0,
    // -1), and adding the pivot back gives (1, 0, -1).
    Vec3 turned = TransformUtils::RotatePointAroundPivot(
        {2, 0, 0}, {1, 0, 0}, engine::math::angleAxis(90, engine::math::kUp));
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(turned.z, -1, 1e-5f);
}

TEST_F(TransformUtilsTest, BoundsOfPointsAndBoxes) {
    Bounds box = TransformUtils::getBounds(TransformUtils::toV2({{1, 5}, {-2, 3}, {4, -1}}));
    EXPECT_EQ(box.min(), Vec3(-2, -1, 0));
    EXPECT_EQ(box.max(), Vec3(4, 5, 0));

    // Two points and a box: the points count, whatever their order.
    Bounds point1({0, 0, 0}, {0, 0, 0});
    // A box of zero size is a point. The square lies inside the span of the two points, so they
    // alone decide the corners.
    Bounds point2({4, 2, 0}, {0, 0, 0});
    Bounds square({1, 1, 0}, {1, 1, 0});
    for (const auto& boxes :
         {std::vector{point1, point2, square}, std::vector{square, point1, point2}}) {
        Bounds all = TransformUtils::encapsulateBounds(boxes);
        EXPECT_EQ(all.min(), Vec3(0, 0, 0));
        EXPECT_EQ(all.max(), Vec3(4, 2, 0));
    }
    // A single box comes back unchanged, while an empty list has no box to start from and throws.
    EXPECT_EQ(TransformUtils::encapsulateBounds({point2}), point2);
    try {
        TransformUtils::encapsulateBounds({});
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Required at least one bounds instance in provided list");
    }
}

TEST_F(TransformUtilsTest, GridCoordinatesCompareByValue) {
    EXPECT_EQ(IntVec2(1, 2), IntVec2(1, 2));
    EXPECT_NE(IntVec2(1, 2), IntVec2(2, 1));
    EXPECT_EQ(IntVec2::left, IntVec2(-1, 0));
    EXPECT_EQ(IntVec2::down, IntVec2(0, -1));
    EXPECT_EQ(IntVec2(3, -4).toString(), "[3,-4]");
    EXPECT_EQ(IntVec2(0, 7).hashCode(), 7 + 1809320515);
    // The product 2 * 1521134295 does not fit in a signed 32-bit integer, so the expected value is
    // computed unsigned, where wrapping is defined, and then cast.
    EXPECT_EQ(IntVec2(2, 0).hashCode(), static_cast<int32_t>(1809320515u - 2u * 1521134295u));
    EXPECT_EQ(std::hash<IntVec2>{}(IntVec2(5, 6)), std::hash<IntVec2>{}(IntVec2(5, 6)));
}

TEST_F(TransformUtilsTest, HexColoursAndIntensity) {
    engine::Color red = ColorUtils::set("#FF000080").get();
    // The last two of eight digits are alpha: 0x80 is 128 of 255. Six digits, as in the next
    // check, give alpha 1.
    EXPECT_EQ(red, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ColorUtils::set("0x00FF00").get(), engine::Color(0, 1, 0, 1));
    // Text that is not a colour is logged instead of thrown, and the result is the same green as
    // the call before it.
    EXPECT_EQ(ColorUtils::set("#nothex").get(), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(log.mentions("Not a hex colour: \"#nothex\""));
    // The largest channel, 0.5, is raised to 1, so 0.25 doubles to 0.5 as well; alpha also goes
    // from 0.5 to 1.
    EXPECT_EQ(ColorUtils::set(engine::Color(0.25f, 0.5f, 0, 0.5f)).intensity(1).get(),
              engine::Color(0.5f, 1, 0, 1));
    EXPECT_EQ(ColorUtils::set(red).a(0.25f).get().a, 0.25f);
    // Channel differences of 0.09 count as equal and 0.11 does not. Alpha is ignored: here it is 0
    // against 1.
    EXPECT_TRUE(ColorUtils::equalRgb({0.5f, 0.5f, 0.5f, 0}, {0.59f, 0.41f, 0.5f, 1}));
    EXPECT_FALSE(ColorUtils::equalRgb({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.61f, 0.5f, 1}));
}

/// Records the animator's time after every step.
class StepRecorder : public engine::Component, public engine::AnimatorMoveListener {
public:
    std::vector<float> times;
    void onAnimatorMove(engine::Animator& animator) override {
        times.push_back(AnimationUtils::getCurrentAnimatorTime(animator));
    }
};

TEST_F(TransformUtilsTest, AnimationsAreSteppedByAtMostFiftyMilliseconds) {
    SceneObject& character = world.createObject("Character");
    auto& animator = character.addComponent<engine::Animator>();
    animator.setRuntimeAnimatorController(engine::AnimationLoader::loadController(
        sourceDir() / "tests/data/shell/anim/pose.controller.json"));
    // At speed 0 time moves through the manual advance alone, which must also leave the speed at 0
    // afterwards.
    animator.setSpeed(0);
    auto& steps = character.addComponent<StepRecorder>();

    // 0.12 s is split into steps of 0.05, 0.05 and 0.02, each reported to the recorder.
    AnimationUtils::advanceAnimationByTime(animator, 0.12f);
    ASSERT_EQ(steps.times.size(), 3u);
    EXPECT_NEAR(steps.times[0], 0.05f, 1e-4f);
    EXPECT_NEAR(steps.times[1], 0.10f, 1e-4f);
    EXPECT_NEAR(steps.times[2], 0.12f, 1e-4f);
    EXPECT_EQ(animator.speed(), 0);

    EXPECT_EQ(AnimationUtils::getAnimationDuration(animator, "Pose"), 1.0f);
    EXPECT_EQ(AnimationUtils::getAnimationDuration(animator, "Missing"), 0.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Animation not found when trying to get duration for manually "
                             "advancing animation: Missing"));
    // Half of the one-second clip adds 0.5 s to the 0.12 s already played.
    AnimationUtils::advanceAnimationByNormalizedTime(animator, "Pose", 0.5f, true);
    EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(animator), 0.62f, 1e-3f);
}

}  // namespace
}  // namespace posegame::testing
