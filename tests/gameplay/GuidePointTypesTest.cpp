/*
 * Checks that GameBoot::registerGameTypes describes the guide-point types to the engine's registry
 * with the expected bases and fields, and that a baked bone pose survives being written as text
 * and read back. Both tests use the registry of the fixture's world, which the test class fills in
 * its constructor. The second test sends a whole character through ContentWriter and
 * ContentReader, so it also covers how a reference from one part of a template to another is
 * rebuilt in the copy.
 */
#include "game/GameBoot.h"
#include "gameplay/guidepoints/GuidePointTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/ContentWriter.h"
#include "engine/audio/AudioTypes.h"
#include "engine/haptics/HapticsTypes.h"
#include "engine/ik/IkTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "shell/ShellTypes.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <string>

namespace posegame::testing {
namespace {

using engine::EffectorType;

class GuidePointTypesTest : public GuidePointFixture {
protected:
    // The member initialisers run before this body, so types is already bound here although it is
    // declared below.
    GuidePointTypesTest() { GameBoot::registerGameTypes(types); }

    engine::TypeRegistry& types = world.service<engine::TypeRegistry>();
};

TEST_F(GuidePointTypesTest, RegistersThePointsSnapshotsAndProvidersWithTheirBases) {
    const engine::TypeInfo* point = types.find("IKGuidePoint");
    ASSERT_NE(point, nullptr);
    // Bases are compared by address: base() has to give the very record that the registry returns
    // for the name.
    EXPECT_EQ(point->base(), types.find("GuidePoint"));
    EXPECT_NE(point->findField("progressEase"), nullptr);
    EXPECT_NE(point->findField("controlPoint"), nullptr);  // inherited
    EXPECT_EQ(types.find("IKBoneOrientationCache")->base(), types.find("Generator"));
    EXPECT_NE(types.find("IKBoneOrientation")->findField("effectorType"), nullptr);
    for (const char* name :
         {"AndProgressProvider", "OrProgressProvider", "IKProgressProvider",
          "VicinityProgressProvider", "CrossLineProgressProvider", "PathProgressProvider",
          "CustomValueProgressProvider", "ActiveGameObjectConditionProgressProvider"}) {
        SCOPED_TRACE(name);
        // Ends the test here if the name is missing, since the next line dereferences the result.
        ASSERT_NE(types.find(name), nullptr);
        EXPECT_TRUE(types.find(name)->isA(*types.find("ProgressProvider")));
    }
    EXPECT_EQ(types.find("RagdollGuidePoint")->base(), types.find("GuidePoint"));
    EXPECT_EQ(types.find("CrateFootKGuidePoint")->base(), types.find("IKGuidePoint"));
    for (const char* name :
         {"RagdollCollisionProgressProviderBehavior", "RagdollPathProgressProviderBehavior",
          "RagdollVicinityProgressProviderBehavior"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(types.find(name)->base(),
                  types.find("RagdollGuidePointProgressProviderBehavior"));
    }
    EXPECT_NE(types.find("Crate")->findField("crateStepEffectPrefab"), nullptr);
}

TEST_F(GuidePointTypesTest, ABakedPoseSurvivesWritingAndReadingTheTemplate) {
    engine::IkBody& body = addCharacter("Girl");
    auto& cache =
        world.createObject("Cache", &body.transform()).addComponent<IKBoneOrientationCache>();
    cache.ik = &body;
    // The hand is moved before baking, so the position checked at the end is one chosen here and
    // not the character's starting pose.
    body.boneOf(EffectorType::LeftHand)->setPosition({-0.4f, 1.1f, 0.3f});
    cache.generate();

    auto& library = world.service<engine::AssetLibrary>();
    std::string text = engine::ContentWriter(library).write(body.sceneObject());
    std::unique_ptr<engine::SceneObject> copy =
        engine::ContentReader(library, "baked").readTemplate(text);
    // Ownership passes from the unique_ptr to the world, and the copy is used through this
    // reference from here on.
    engine::SceneObject& loaded = world.adopt(std::move(copy));
    auto* loadedCache = loaded.getComponentInChildren<IKBoneOrientationCache>();
    ASSERT_NE(loadedCache, nullptr);
    EXPECT_NE(loadedCache->ik.get(), &body);  // points at the copy's own body
    // generate() is not called on the copy, so the snapshot has to come out of the text.
    IKBoneOrientation* hand = loadedCache->getCachedOrientation(EffectorType::LeftHand);
    ASSERT_NE(hand, nullptr);
    expectNear(hand->transform().position(), {-0.4f, 1.1f, 0.3f});
    EXPECT_EQ(hand->type, EffectorType::LeftHand);
}

}  // namespace
}  // namespace posegame::testing
