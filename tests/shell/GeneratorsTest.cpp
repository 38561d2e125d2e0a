/*
 * Exercises the code that builds level content: the grid generator, the pose level generator, and
 * the context, shape and prefab helpers of LevelGenerator. The grid and prefab tests clone one
 * item owned by the fixture and inspect the children that appear under the generator. The pose
 * tests look at the animator and the log instead. Plugin lookup is tested with empty plugin
 * classes that differ in nothing but their type.
 */
#include "engine/anim/AnimationLoader.h"
#include "engine/anim/Animator.h"
#include "gameplay/generators/PoseLevelGenerator.h"
#include "shell/generators/GenerateInGrid.h"
#include "shell/generators/LevelGenerator.h"
#include "shell/generators/LevelGeneratorPlugin.h"
#include "shell/utils/AnimationUtils.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/VectorNear.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace posegame::testing {
namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::Vec3;

class GeneratorsTest : public ShellFixture {
protected:
    // Positions are local and in child order, so a test can check the order of creation as well as
    // the layout.
    std::vector<Vec3> childPositions(const SceneObject& object) {
        std::vector<Vec3> positions;
        for (const auto& child : object.children()) {
            positions.push_back(child->transform().localPosition());
        }
        return positions;
    }

    template <class T>
    T& addPlugin() {
        // Each plugin gets a scene object of its own, so lookups depend on the context's lists and
        // not on components sharing an object.
        return world.createObject("Plugin").addComponent<T>();
    }

    // The fixture owns the prefab and the generators are handed a plain pointer to it, so it has
    // to live as long as a test may call `generate`.
    std::unique_ptr<SceneObject> item = SceneObject::create("Item");
};

// Offsets are taken from the middle of the grid. Three columns of size 1 lie at x = -1, 0 and 1,
// and two rows of size 2 at z = -1 and 1, half a size either side of zero. The expected list also
// fixes the order: z advances fastest and x slowest.
TEST_F(GeneratorsTest, GridIsCentredOnTheGenerator) {
    auto& grid = world.createObject("Grid").addComponent<GenerateInGrid>();
    grid.prefab = item.get();
    grid.count = {3, 1, 2};
    grid.itemSize = {1, 1, 2};
    grid.generate();

    std::vector<Vec3> expected = {{-1, 0, -1}, {-1, 0, 1}, {0, 0, -1},
                                  {0, 0, 1},   {1, 0, -1}, {1, 0, 1}};
    std::vector<Vec3> positions = childPositions(grid.sceneObject());
    ASSERT_EQ(positions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(near(positions[i], expected[i])) << "item " << i;
    }
    EXPECT_EQ(grid.sceneObject().children()[0]->name(), "Item(Clone)");
}

TEST_F(GeneratorsTest, GridWithoutPositiveColumnsBuildsNothing) {
    // The other two counts stay at 2, so the x count alone must stop the build. NaN is included
    // because every ordered comparison with it is false, which a test such as `x <= 0` would let
    // through.
    for (Vec3 count : {Vec3(0, 2, 2), Vec3(-1, 2, 2), Vec3(NAN, 2, 2)}) {
        auto& grid = world.createObject("Grid").addComponent<GenerateInGrid>();
        grid.prefab = item.get();
        grid.count = count;
        grid.generate();
        EXPECT_TRUE(grid.sceneObject().children().empty()) << count.x;
    }
}

TEST_F(GeneratorsTest, RegeneratingAGridReplacesItsItemsOnly) {
    auto& grid = world.createObject("Grid").addComponent<GenerateInGrid>();
    world.createObject("Designer's marker", &grid.transform());
    grid.prefab = item.get();
    grid.count = {2, 2, 1};
    grid.generate();
    grid.clearGenerated();
    grid.generate();
    const auto& children = grid.sceneObject().children();
    // One marker and 2 x 2 x 1 items make 5. Old items left behind would give 9, and a marker
    // cleared along with them would give 4.
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0]->name(), "Designer's marker");
}

TEST_F(GeneratorsTest, PoseLevelIsGeneratedOnlyOnceTheGameRuns) {
    auto& generator = world.createObject("Pose").addComponent<PoseLevelGenerator>();
    const char* refusal = "You can only generate pose level while in Play mode.";
    generator.generate();
    EXPECT_TRUE(log.contains(LogLevel::Error, refusal));

    // The refusal above is an error too, so the log is emptied before errors are counted. One
    // frame is then run, which is what makes the generator accept the call.
    log.clear();
    world.frame();
    generator.generate();
    world.frames(2);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(GeneratorsTest, AnimatorPoseIsReachedAndFrozen) {
    auto& machine = world.createObject("Character").addComponent<engine::Animator>();
    machine.setRuntimeAnimatorController(engine::AnimationLoader::loadController(
        sourceDir() / "tests/data/shell/anim/pose.controller.json"));
    // The animator is moved off its start first. The pose time must then be reached as an absolute
    // 0.5, not added to the 0.3 to give 0.8.
    AnimationUtils::advanceAnimationByTime(machine, 0.3f);

    PoseLevelGenerator::setAnimatorPose(machine, "Pose", 0.5f);
    EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(machine), 0.5f, 1e-3f);
    EXPECT_EQ(machine.speed(), 0);
    std::vector<std::string> lines = log.texts(LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_THAT(lines[0], ::testing::StartsWith("Time: "));
    // "Time: " is six characters long, so the number starts at index 6. It is compared with a
    // tolerance because its printed form is not fixed here.
    EXPECT_NEAR(std::stof(lines[0].substr(6)), 0.5f, 1e-3f);

    // The speed is restored so that the second call has to freeze the animator again. It also has
    // to go back from 0.5 to 0, which advancing the time alone could not do.
    machine.setSpeed(1);
    PoseLevelGenerator::setAnimatorPose(machine, "Pose", 0);
    EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(machine), 0, 1e-4f);
    EXPECT_EQ(machine.speed(), 0);
}

// Fills in the plugin interface with steps that do nothing, so that lookup by type can be tested
// without scanning or generating anything.
class ScanPlugin : public LevelGeneratorPlugin {
public:
    bool claimsColor(const LevelGenerator::Context&, TextureColorScanner::Rgba8) const override {
        return false;
    }
    void handleScanningStep(LevelGenerator::Context&) override {}
    void handleGeneratingStep(LevelGenerator::Context&) override {}
    void reset() override {}
};
class RampPlugin : public ScanPlugin {};
class FanPlugin : public ScanPlugin {};

TEST_F(GeneratorsTest, ContextFindsPluginsInItsLayerThenInTheLayersBefore) {
    auto& firstRamp = addPlugin<RampPlugin>();
    auto& laterRamp = addPlugin<RampPlugin>();
    auto& baseFan = addPlugin<FanPlugin>();
    auto& topFan = addPlugin<FanPlugin>();

    // `top` reaches `base` through a plain pointer, so `base` has to outlive the lookups made on
    // `top`.
    LevelGenerator::Context base;
    base.plugins = {&baseFan, &firstRamp};
    LevelGenerator::Context top;
    top.previousLayerContext = &base;
    top.plugins = {&topFan, &laterRamp};

    EXPECT_EQ(&top.getPlugin<FanPlugin>(), &topFan);
    EXPECT_EQ(&top.getPlugin<RampPlugin>(), &laterRamp);
    // Both plugins of the top layer are a ScanPlugin. The first in the list wins, so a lookup by
    // base class depends on the order of the list.
    EXPECT_EQ(&top.getPlugin<ScanPlugin>(), &topFan);
    EXPECT_EQ(&base.getPlugin<RampPlugin>(), &firstRamp);
    // With its own ramp gone, the top layer falls back to the ramp of the layer before.
    top.plugins = {&topFan};
    EXPECT_EQ(&top.getPlugin<RampPlugin>(), &firstRamp);

    class MissingPlugin : public ScanPlugin {};
    EXPECT_THAT([&] { top.getPlugin<MissingPlugin>(); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::StrEq("Plugin not found")));
}

TEST_F(GeneratorsTest, ShapeBoundsCoverItsPixelsWithOneUnitToSpare) {
    // The x values run from 2 to 5 and the bounds from 1.5 to 5.5: half a unit is added on either
    // side. Thanks to this margin a single pixel still gets a box of size 1 instead of an empty
    // one.
    LevelGenerator::ScannedShape shape({{2, 3}, {5, 3}, {4, 7}}, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(near(shape.bounds.min(), {1.5f, 2.5f, -0.5f}));
    EXPECT_TRUE(near(shape.bounds.max(), {5.5f, 7.5f, 0.5f}));
    EXPECT_EQ(shape.points.size(), 3u);

    LevelGenerator::ScannedShape pixel({{4, 4}}, engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(near(pixel.bounds.size(), {1, 1, 1}));
}

TEST_F(GeneratorsTest, PrefabsAreInstantiatedUnderTheGeneratorAndTaggedOnRequest) {
    auto& generator = world.createObject("Level Generator").addComponent<LevelGenerator>();
    LevelGenerator::Context context;
    context.levelGenerator = &generator;

    SceneObject& tagged = LevelGenerator::instantiatePrefab(*item, context, true);
    SceneObject& plain = LevelGenerator::instantiatePrefab(*item, context, false);
    EXPECT_EQ(tagged.parent(), &generator.sceneObject());
    EXPECT_EQ(tagged.tag(), "LevelGenerator");
    EXPECT_EQ(plain.tag(), "Untagged");

    // A context without a generator has no parent to offer, and the call reports that by throwing.
    EXPECT_THROW(LevelGenerator::instantiatePrefab(*item, LevelGenerator::Context{}, true),
                 engine::MissingReferenceError);
}

}  // namespace
}  // namespace posegame::testing
