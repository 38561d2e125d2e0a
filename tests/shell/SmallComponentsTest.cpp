// The small level and scene components: finishing, re-parenting and the time-scale rescue.

#include "shell/level/FinishLevel.h"
#include "shell/level/SetLevelParent.h"
#include "shell/level/SetSceneParent.h"
#include "shell/level/TimeScaleRescueCanvas.h"
#include "tests/shell/ScreenFixture.h"

namespace posegame::testing {
namespace {

class SmallComponentsTest : public ScreenFixture {};

TEST_F(SmallComponentsTest, FinishLevelActsOnTheLevelAboveAndNothingOutsideOne) {
    // No level stands above this object, so the component has nothing to finish and must simply do
    // no harm.
    world.createObject("Loose").addComponent<FinishLevel>().finishWithSuccess = true;
    engine::SceneObject& levelObject = world.createObject("Level");
    Level& level = levelObject.addComponent<Level>();
    engine::SceneObject& step = world.createObject("Step", &levelObject.transform());
    // The component acts on being enabled, so `finishWithSuccess` has to be set while the object
    // is inactive.
    step.setActive(false);
    step.addComponent<FinishLevel>().finishWithSuccess = true;
    step.setActive(true);
    EXPECT_TRUE(level.finished);
}

TEST_F(SmallComponentsTest, ObjectsMoveIntoAndOutOfTheirLevel) {
    engine::SceneObject& levelObject = world.createObject("Level");
    levelObject.addComponent<Level>();
    engine::SceneObject& group = world.createObject("Group", &levelObject.transform());
    engine::SceneObject& prop = world.createObject("Prop");
    // The placer sits one step below the level, inside Group. The prop must still land directly
    // under the level object, which shows that the search climbs to the `Level` and does not stop
    // at the placer's own parent.
    engine::SceneObject& placer = world.createObject("Placer", &group.transform());
    placer.setActive(false);
    placer.addComponent<SetLevelParent>().child = &prop.transform();
    // With no `child` given, the component takes its own transform as the one to move.
    auto& self =
        world.createObject("Self", &levelObject.transform()).addComponent<SetLevelParent>();
    placer.setActive(true);
    EXPECT_EQ(prop.parent(), &levelObject);
    EXPECT_EQ(self.sceneObject().parent(), &levelObject) << "already under the level, it stays";
    EXPECT_EQ(self.child.get(), &self.transform());

    engine::SceneObject& survivor = world.createObject("Survivor", &group.transform());
    survivor.setActive(false);
    survivor.addComponent<SetSceneParent>();
    survivor.setActive(true);
    // A null parent means the object is now a root of the scene, outside the level and no longer
    // tied to its lifetime.
    EXPECT_EQ(survivor.parent(), nullptr);
}

TEST_F(SmallComponentsTest, TimeScaleRescueCanvasLeavesOnceTimeRunsNormally) {
    // A `Ref` turns false once its target is destroyed, so it can be tested after the canvas has
    // removed itself.
    engine::Ref<TimeScaleRescueCanvas> atOne(
        &world.createObject("Rescue").addComponent<TimeScaleRescueCanvas>());
    world.frame();
    EXPECT_FALSE(atOne);

    world.time().setTimeScale(0.2f);
    auto& rescue = world.createObject("Rescue").addComponent<TimeScaleRescueCanvas>();
    engine::Ref<TimeScaleRescueCanvas> slowed(&rescue);
    // While time is slowed the canvas stays, however many frames pass here.
    world.frames(3);
    ASSERT_TRUE(slowed);
    rescue.restoreTimeScale();
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Restoring time scale"));
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
    // Restoring only sets the scale; the canvas notices and leaves on the next frame. After that
    // `rescue` dangles, so only the `Ref` may be used.
    world.frame();
    EXPECT_FALSE(slowed);
}

}  // namespace
}  // namespace posegame::testing
