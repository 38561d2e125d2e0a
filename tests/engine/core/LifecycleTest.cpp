/*
 * Fixes when component hooks run: which of them happen inside the call that creates, adopts,
 * disables or destroys something, and which wait for a frame. Recorder writes its hooks to a
 * shared journal, and tests clear that journal to isolate one step before comparing the entries.
 * Further tests follow routines and references through deactivation and destruction, or check
 * exceptions, scene unloading and lookups by name.
 */
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::TestWorld;

// Lives longer than any test's world, so a hook that runs late still has somewhere to write. As it
// is shared by all tests, SetUp has to empty it.
std::vector<std::string> journal;

// Records every lifecycle hook as "<object>.<hook>".
class Recorder : public Behaviour {
public:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    // Counts after the wait, not before it, so ticks equals the number of frames in which the
    // routine was resumed. It never returns, and so ends only when something stops it.
    Routine waitForever() {
        while (true) {
            co_await nextFrame();
            ++ticks;
        }
    }
    int ticks = 0;

private:
    void note(const char* hook) { journal.push_back(name() + "." + hook); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    TestWorld world;
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideTheCreatingCallStartBeforeFirstUpdate) {
    SceneObject& parent = world.createObject("parent");
    parent.addComponent<Recorder>();
    SceneObject& child = world.createObject("child", &parent.transform());
    child.addComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.awake", "parent.onEnable", "child.awake",
                                                 "child.onEnable"}));
    journal.clear();
    world.frame();
    world.frame();
    // Each phase runs for all objects before the next begins: both starts, then both updates, then
    // both late updates. The second frame has no start, as that hook runs once.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "parent.start", "child.start", "parent.update", "child.update",
                           "parent.lateUpdate", "child.lateUpdate", "parent.update", "child.update",
                           "parent.lateUpdate", "child.lateUpdate"}));
}

TEST_F(LifecycleTest, AdoptingATreeWakesEveryComponentParentsFirst) {
    auto parent = SceneObject::create("parent");
    parent->addComponent<Recorder>();
    auto child = SceneObject::create("child");
    child->addComponent<Recorder>();
    auto hidden = SceneObject::create("hidden");
    hidden->addComponent<Recorder>();
    // Switched off before adoption, so this component has not been awake when it enters the world.
    hidden->setActive(false);
    SceneObject& adopted = world.adopt(std::move(parent));
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.awake", "parent.onEnable"}));
    journal.clear();
    world.adopt(std::move(child), &adopted.transform());
    world.adopt(std::move(hidden), &adopted.transform());
    // Nothing from the hidden object yet: adopting an inactive object puts off awake until it
    // first becomes active.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.awake", "child.onEnable"}));
    journal.clear();
    // The path lookup on the transform reaches the child although it is inactive.
    adopted.transform().find("hidden")->sceneObject().setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden.awake", "hidden.onEnable"}));
}

TEST_F(LifecycleTest, FieldsSetBetweenCreationAndStartAreSeenByStart) {
    struct Starter : Component {
        int seen = -1;
        int value = 0;
        void start() override { seen = value; }
    };
    SceneObject& object = world.createObject("o");
    auto& starter = object.addComponent<Starter>();
    // Awake has already run by this line but start has not, which leaves room to set fields that
    // start relies on.
    starter.value = 7;
    EXPECT_EQ(starter.seen, -1);
    world.frame();
    EXPECT_EQ(starter.seen, 7);
}

TEST_F(LifecycleTest, DeactivatingStopsRoutinesDisablingAComponentDoesNot) {
    SceneObject& object = world.createObject("o");
    auto& recorder = object.addComponent<Recorder>();
    RoutineHandle handle = recorder.startRoutine(recorder.waitForever());
    // The routine waits before its first count, so two frames give two ticks.
    world.frames(2);
    EXPECT_EQ(recorder.ticks, 2);

    journal.clear();
    recorder.setEnabled(false);
    EXPECT_EQ(journal, std::vector<std::string>{"o.onDisable"});
    // The component is off during this frame, yet the routine is resumed and ticks goes from 2 to
    // 3.
    world.frame();
    EXPECT_EQ(recorder.ticks, 3) << "a disabled component's routines keep running";
    EXPECT_TRUE(recorder.isRoutineRunning(handle));

    recorder.setEnabled(true);
    // Cleared after enabling again, so that the onEnable entry does not mix with what deactivation
    // writes.
    journal.clear();
    object.setActive(false);
    EXPECT_EQ(journal, std::vector<std::string>{"o.onDisable"});
    // Both ways of switching off write the same onDisable, but only deactivating the object ends
    // its routines.
    EXPECT_FALSE(recorder.isRoutineRunning(handle));
    object.setActive(true);
    world.frames(2);
    // Activating again does not bring the routine back: two more frames leave the count at 3.
    EXPECT_EQ(recorder.ticks, 3);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndIsIdempotent) {
    SceneObject& parent = world.createObject("parent");
    parent.addComponent<Recorder>();
    SceneObject& child = world.createObject("child", &parent.transform());
    Recorder& childRecorder = child.addComponent<Recorder>();
    Ref<SceneObject> parentRef(parent);
    Ref<Recorder> childRef(childRecorder);
    world.frame();
    // Drops the creation and first-frame entries, leaving only what destruction writes.
    journal.clear();

    world.destroy(parent);
    // The second request must add nothing; the counts of exactly one below depend on it.
    world.destroy(parent);
    // Until the frame ends the object is still there, references to it hold and no hook has run.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(journal.empty());
    world.frame();
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_EQ(childRef, nullptr);
    // Using a reference whose target is gone throws, rather than reading freed memory.
    EXPECT_THROW(childRef->ticks, MissingReferenceError);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "parent.onDestroy"), 1);
    // The child was never passed to destroy; it gets its hooks because its parent goes.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.onDisable"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.onDestroy"), 1);
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, DestroyImmediateActsAtOnceAndOnlyOnce) {
    SceneObject& object = world.createObject("o");
    Recorder& recorder = object.addComponent<Recorder>();
    Ref<Recorder> ref(recorder);
    world.destroy(object);
    // The object is already waiting for destruction at the end of the frame. The frame below must
    // find nothing left to do, or the hooks would appear twice.
    world.destroyImmediate(object);
    EXPECT_EQ(ref, nullptr);
    world.frame();
    // There is no start entry, since the object was gone before its first frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"o.awake", "o.onEnable", "o.onDisable", "o.onDestroy"}));
}

TEST_F(LifecycleTest, AnExceptionInOneUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    // Created ahead of the good object, so good.update in the journal shows that the frame carried
    // on past the throw.
    world.createObject("bad").addComponent<Thrower>();
    auto& good = world.createObject("good").addComponent<Recorder>();
    world.frame();
    // The message names the type, the hook and the object, followed by the exception's own text.
    EXPECT_TRUE(log.contains(LogLevel::Error, "Exception in Thrower.update on 'bad': boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.update"), journal.end());
    (void)good;
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    SceneObject& inactive = world.createObject("inactive");
    inactive.setActive(false);
    SceneObject& object = world.createObject("o");
    object.addComponent<Recorder>();
    journal.clear();
    // Nothing switches the object itself off; it becomes inactive through its new parent alone,
    // and the hook runs inside this call.
    object.transform().setParent(&inactive.transform());
    EXPECT_EQ(journal, std::vector<std::string>{"o.onDisable"});
    EXPECT_FALSE(object.activeInHierarchy());
}

TEST_F(LifecycleTest, UnloadSceneKeepsObjectsMarkedToSurvive) {
    SceneObject& kept = world.createObject("kept");
    kept.setKeepAcrossScenes(true);
    world.createObject("gone");
    world.unloadScene();
    // No frame has run since the unload, so the removal is immediate, unlike that of destroy.
    ASSERT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots()[0]->name(), "kept");
}

TEST_F(LifecycleTest, FindByNameAndPath) {
    SceneObject& root = world.createObject("Root");
    SceneObject& child = world.createObject("Child", &root.transform());
    world.createObject("Leaf", &child.transform());
    // A plain name is found at any depth, while a name with slashes is followed step by step from
    // a root.
    EXPECT_EQ(world.find("Leaf")->name(), "Leaf");
    EXPECT_EQ(world.find("Root/Child/Leaf")->name(), "Leaf");
    EXPECT_EQ(world.find("Root/Missing"), nullptr);
    // Leaf keeps its own flag but is inactive through its parent. That hides it from the search by
    // name, not from the lookup by path.
    child.setActive(false);
    EXPECT_EQ(world.find("Leaf"), nullptr) << "a name search finds active objects only";
    EXPECT_NE(world.find("Root/Child/Leaf"), nullptr);
}

}  // namespace
}  // namespace engine
