// Kit components as level templates name them: registered with the game's types, loaded from
// content and run.

#include "authoring/movers/RotateToFaceTarget.h"
#include "authoring/timed/EnableOnFrameUpdate.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/BendDeformer.h"
#include "game/GameBoot.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/support/TestData.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using engine::testing::componentAt;
using ::testing::HasSubstr;

class AuthoringContentTest : public AuthoringFixture {
protected:
    // Content names components by type, so the game's types are registered before a test loads its
    // first template.
    AuthoringContentTest() {
        GameBoot::registerGameTypes(world.service<engine::TypeRegistry>());
        assets.setContentRoot(engine::testing::testData("authoring"));
    }

    // Bound before the constructor body uses it, since member initializers run first; the world
    // belongs to the base class and exists earlier still.
    engine::AssetLibrary& assets = world.service<engine::AssetLibrary>();
};

TEST_F(AuthoringContentTest, AScriptedTemplateRunsAsWritten) {
    engine::SceneObject& kit = assets.instantiate(assets.loadTemplate("kit"));
    auto& lamp = componentAt<engine::BoxCollider>(kit, "Lamp");
    auto& ball = componentAt<engine::Rigidbody>(kit, "Ball");
    engine::SceneObject& door = kit.transform().find("Door")->sceneObject();
    EXPECT_EQ(componentAt<EnableOnFrameUpdate>(kit, "Script").updateType,
              FrameUpdateType::LateInFrame);

    // The script's timeline counts from this activation in eighths of a second: the checks fall
    // after 1 frame (0.125 s), 2 frames (0.25 s), 5 frames (0.625 s) and 9 frames (1.125 s).
    kit.transform().find("Script")->sceneObject().setActive(true);
    world.frame(kEighth);
    EXPECT_TRUE(lamp.enabled());
    EXPECT_FALSE(door.activeSelf());
    EXPECT_TRUE(ball.isKinematic()) << "the first toggle sends true";
    world.frame(kEighth);
    EXPECT_TRUE(door.activeSelf());
    world.frames(3, kEighth);
    EXPECT_FALSE(ball.isKinematic());
    world.frames(4, kEighth);
    EXPECT_FALSE(lamp.enabled());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(AuthoringContentTest, AnUnknownUpdateTypeNamesTheFieldAndTheValues) {
    try {
        assets.loadTemplate("bad-update-type");
        // Reached only when loading threw nothing; FAIL() then ends the test by returning, so the
        // handler below does not run.
        FAIL() << "loaded";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.path(), "/components/0/updateType");
        // The message lists the accepted names, so adding or renaming a FrameUpdateType value
        // means updating this text.
        EXPECT_THAT(error.reason(),
                    HasSubstr("'EveryFrame' is not a value of FrameUpdateType (EachFrame, "
                              "EachPhysicsStep, EndOFrame, LateInFrame)"));
    }
}

TEST_F(AuthoringContentTest, AxisFlagsAndABendOffsetComeFromContent) {
    engine::SceneObject& root = assets.instantiate(assets.loadTemplate("facing-and-bend"));
    auto& facer = componentAt<RotateToFaceTarget>(root, "Facer");
    EXPECT_EQ(facer.ignoreAxis, (FlagsVector3{false, true, true}));
    auto& bend = componentAt<engine::BendDeformer>(root, "Strip");
    EXPECT_EQ(bend.axis, engine::BendAxis::X);
    // No frame runs before the offset is checked, so the script has to apply it during its
    // enabling.
    root.transform().find("Script")->sceneObject().setActive(true);
    EXPECT_FLOAT_EQ(bend.offset.x, 0.25f);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);

    // Completes the round trip: the flags read as {false, true, true} are written with all three
    // axes named, the false one included.
    EXPECT_THAT(assets.write(root),
                HasSubstr(R"("ignoreAxis": {"x": false, "y": true, "z": true})"));
}

TEST_F(AuthoringContentTest, AnUnknownAxisFlagNamesTheField) {
    try {
        assets.loadTemplate("bad-axis-flags");
        FAIL() << "loaded";
    } catch (const engine::ContentError& error) {
        // The path goes one step below the field, to the key w itself, because the key is what is
        // rejected.
        EXPECT_EQ(error.path(), "/components/0/ignoreAxis/w");
        EXPECT_THAT(error.reason(), HasSubstr("axis flags name only x, y and z"));
    }
}

}  // namespace
}  // namespace posegame::testing
