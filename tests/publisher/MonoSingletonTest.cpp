/*
 * Checks how MonoSingleton finds, creates and initialises the one manager of a type, and what
 * Instance returns once that manager is gone. A small TjManager defined here counts its init
 * calls, while ToolManager shows the same rules on a real manager with a Java side. Instance looks
 * for a component in the scene, then for an object of the type's name, and creates an object if
 * there is neither. The state belongs to a world, so a new world begins again.
 */
#include "publisher/zq/MonoSingleton.h"

#include "publisher/zq/ToolAndroid.h"
#include "publisher/zq/ToolBase.h"
#include "publisher/zq/ToolManager.h"
#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

namespace posegame::zq {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// A manager of the statistics' stem, counting its initialisations.
class TjManager : public MonoSingleton<TjManager, ToolBase> {
public:
    void init() override {
        ++initCount;
        // Keeps an interface that is already set, so a repeated init would raise the count without
        // replacing it.
        if (!mInterface) {
            mInterface = std::make_unique<ToolBase>();
        }
    }
    int initCount = 0;
};

using MonoSingletonTest = posegame::testing::PublisherFixture;

TEST_F(MonoSingletonTest, FirstInstanceCreatesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
    LogCapture log;
    TjManager* manager = TjManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Instance Name: TjManager"));
    EXPECT_EQ(manager->name(), "TjManager");
    // The tag is the type's name without its "Manager" ending.
    EXPECT_EQ(manager->mTag, "Tj");
    EXPECT_EQ(manager->initCount, 1);
    EXPECT_NE(manager->mInterface, nullptr);
    EXPECT_TRUE(manager->sceneObject().keepAcrossScenes());

    EXPECT_EQ(TjManager::Instance(), manager);
    // An object not kept across scenes would go here, and the next Instance call would return a
    // different manager or none.
    world.unloadScene();
    EXPECT_EQ(TjManager::Instance(), manager);
    EXPECT_EQ(world.roots().size(), 1u);
}

TEST_F(MonoSingletonTest, AnObjectOfTheTypesNameIsReused) {
    // It has the right name but no manager yet, so Instance must add the component to it instead
    // of making a second root.
    engine::SceneObject& existing = world.createObject("ToolManager");
    ToolManager* manager = ToolManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->sceneObject(), &existing);
    EXPECT_EQ(manager->mTag, "Tool");
    EXPECT_NE(dynamic_cast<ToolAndroid*>(manager->mInterface.get()), nullptr);
    EXPECT_EQ(world.roots().size(), 1u);
}

TEST_F(MonoSingletonTest, AfterTheManagerIsDestroyedInstanceYieldsNothingAndCreatesNothing) {
    TjManager* manager = TjManager::Instance();
    LogCapture log;
    world.destroy(manager->sceneObject());
    // Destruction requested with destroy is completed by running a frame.
    world.frame();
    EXPECT_TRUE(log.contains(LogLevel::Info, "OnDestroy~~~~~~~"));
    EXPECT_EQ(TjManager::Instance(), nullptr);
    EXPECT_EQ(world.find("TjManager"), nullptr);
    EXPECT_TRUE(world.roots().empty());
    // Other managers are unaffected.
    EXPECT_NE(ToolManager::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, TwoManagersInTheSceneLogAnErrorAndTheFirstIsUsedUninitialised) {
    TjManager& first = world.createObject("One").addComponent<TjManager>();
    world.createObject("Two").addComponent<TjManager>();
    LogCapture log;
    EXPECT_EQ(TjManager::Instance(), &first);
    EXPECT_TRUE(log.contains(LogLevel::Error, "More than 1!"));
    // With two candidates Instance returns the first without running init, so the count stays 0
    // and the tag empty.
    EXPECT_EQ(first.initCount, 0);
    EXPECT_EQ(first.mTag, "");
    EXPECT_EQ(world.roots().size(), 2u);
}

TEST_F(MonoSingletonTest, AManagerFoundInTheSceneInitialisesOnFirstUse) {
    ToolManager& placed = world.createObject("Tools").addComponent<ToolManager>();
    ASSERT_EQ(ToolManager::Instance(), &placed);
    // Finding a placed manager doesn't initialise it; its interface is made when ShowToast first
    // needs it.
    EXPECT_EQ(placed.mInterface, nullptr);
    placed.ShowToast("hi");
    ASSERT_EQ(bridge.calls().size(), 1u);
    EXPECT_EQ(bridge.calls()[0].method, "showToast");
}

// Uses no fixture because it needs two worlds, one after the other; the inner block ends the first
// before the second begins.
TEST(MonoSingletonWorldTest, EachWorldStartsAfresh) {
    {
        engine::testing::TestWorld world;
        world.destroyImmediate(TjManager::Instance()->sceneObject());
        EXPECT_EQ(TjManager::Instance(), nullptr);
    }
    engine::testing::TestWorld world;
    TjManager* manager = TjManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->initCount, 1);
}

}  // namespace
}  // namespace posegame::zq
