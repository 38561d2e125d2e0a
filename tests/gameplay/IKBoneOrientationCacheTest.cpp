/*
 * Covers the life of a baked pose: snapshots are made from a character's bones, refreshed,
 * compared with the live bones and written back to the bones or the effectors. The cache keeps one
 * child object for each captured effector type, and lookups by type go to those children. The last
 * two tests approach it from outside, through a snapshot placed by hand under a cache and through
 * a restriction that builds a cache of its own.
 */
#include "gameplay/guidepoints/IKBoneOrientationCache.h"

#include "engine/ik/IkBody.h"
#include "gameplay/guidepoints/IKRestrictBoneMovement.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <string>

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::Vec3;

class IKBoneOrientationCacheTest : public GuidePointFixture {
protected:
    // The character stands away from the origin, so positions taken relative to the wrong parent
    // would show up in the checks.
    IKBoneOrientationCacheTest() : body(addCharacter("Girl", {1, 0, 2})) {
        cache = &world.createObject("Cache", &levelObject->transform())
                     .addComponent<IKBoneOrientationCache>();
        cache->ik = &body;
    }

    engine::IkBody& body;
    IKBoneOrientationCache* cache = nullptr;
};

TEST_F(IKBoneOrientationCacheTest, GeneratingBakesEveryEffectorsBoneIntoANamedChild) {
    body.boneOf(EffectorType::RightHand)->setPosition({2, 1, 2.5f});
    cache->generate();
    // The cache was created under the level at no particular place; generating has to move it to
    // the character's root.
    expectNear(cache->transform().position(), {1, 0, 2});
    ASSERT_EQ(cache->transform().childCount(), engine::kEffectorTypeCount);
    for (int index = 0; index < engine::kEffectorTypeCount; ++index) {
        auto type = static_cast<EffectorType>(index);
        // Children are created in enum order, so a child's index is also its effector type; index
        // 5, for example, is LeftHand.
        engine::Transform& child = *cache->transform().child(index);
        EXPECT_EQ(child.name(), std::string(IKBoneOrientation::effectorTypeName(type)));
        IKBoneOrientation* snapshot = cache->getCachedOrientation(type);
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(&snapshot->transform(), &child);
        expectNear(child.position(), body.boneOf(type)->position());
    }
    EXPECT_EQ(cache->transform().child(5)->name(), "LeftHand");
}

TEST_F(IKBoneOrientationCacheTest, ClearingBeforeGeneratingAgainReplacesTheBakedPose) {
    cache->generate();
    engine::SceneObject& note = world.createObject("Designer Note", &cache->transform());
    body.boneOf(EffectorType::RightHand)->setPosition({2, 1, 2.5f});
    cache->clearGenerated();
    cache->generate();
    // One snapshot for each type plus the note. Snapshots left over from the first bake would make
    // this count larger.
    EXPECT_EQ(cache->transform().childCount(), engine::kEffectorTypeCount + 1);
    EXPECT_EQ(note.transform().parent(), &cache->transform());  // not a snapshot: kept
    expectNear(cache->getCachedOrientation(EffectorType::RightHand)->transform().position(),
               {2, 1, 2.5f});
}

TEST_F(IKBoneOrientationCacheTest, ACapturedPoseIsRestoredOntoTheBonesAndTheEffectors) {
    // Only two types are captured in this test, so the lookup of Body below has to return null.
    cache->createType(EffectorType::LeftFoot);
    engine::Transform& hand = *body.boneOf(EffectorType::RightHand);
    hand.setPosition({1.5f, 1.2f, 2.3f});
    hand.setEulerAngles({0, 0, 30});
    cache->createType(EffectorType::RightHand);
    engine::Vec3 capturedPosition = hand.position();
    engine::Quat capturedRotation = hand.rotation();
    EXPECT_EQ(cache->getCachedOrientation(EffectorType::Body), nullptr);

    cache->saveBoneOrientations();
    EXPECT_EQ(cache->orientations.size(), 2u);
    EXPECT_FALSE(cache->isPositionChanged(0.01f));
    // Moves the live bone away from its snapshot, which both triggers the change check and gives
    // assignToBones() something to undo.
    hand.setPosition({0, 0, 0});
    hand.setRotation(engine::math::kIdentity);
    EXPECT_TRUE(cache->isPositionChanged(0.01f));

    cache->assignToBones();
    expectNear(hand.position(), capturedPosition);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(hand.rotation(), capturedRotation)), 1.0f, 1e-5f);
    // The effectors are a separate target: restoring the bones is one call and moving the
    // effectors to the pose is another.
    cache->assignToEffectors();
    expectNear(body.effector(EffectorType::RightHand).position(), capturedPosition);
}

TEST_F(IKBoneOrientationCacheTest, ASnapshotTakesTheBodyOfItsCacheWhenItStarts) {
    auto& snapshot =
        world.createObject("RightFoot", &cache->transform()).addComponent<IKBoneOrientation>();
    // Set before the first frame, because the snapshot uses its type to find its effector and bone
    // when it starts. Its ik is left unset and must come from the parent cache.
    snapshot.type = EffectorType::RightFoot;
    world.frame();
    EXPECT_EQ(snapshot.ik.get(), &body);
    EXPECT_EQ(snapshot.effector.get(), &body.effector(EffectorType::RightFoot));
    EXPECT_EQ(snapshot.bone.get(), body.boneOf(EffectorType::RightFoot));
    snapshot.saveBoneOrientation();
    expectNear(snapshot.transform().position(), body.boneOf(EffectorType::RightFoot)->position());
}

TEST_F(IKBoneOrientationCacheTest, ARestrictionSnapshotsItsBonesAndHoldsTheBodyWeight) {
    // Placed under the plane, from which it has to find its touchPlane without being told.
    auto& restriction =
        world.createObject("Restrict", &plane->transform()).addComponent<IKRestrictBoneMovement>();
    restriction.ik = &body;
    restriction.restrictedTypes = {EffectorType::LeftFoot, EffectorType::RightFoot};
    restriction.bodyPositionWeight = 0.4f;
    world.frame();
    EXPECT_EQ(restriction.touchPlane.get(), plane);
    IKBoneOrientationCache* restricted = restriction.restrictedCache.get();
    ASSERT_NE(restricted, nullptr);
    EXPECT_EQ(restricted->name(), "Orientation Cache");
    EXPECT_EQ(restricted->transform().childCount(), 2);
    ASSERT_NE(restricted->getCachedOrientation(EffectorType::RightFoot), nullptr);
    // Body is not among the restricted types; its weight comes from bodyPositionWeight.
    EXPECT_FLOAT_EQ(body.effector(EffectorType::Body).positionWeight(), 0.4f);
    restriction.setEnabled(false);
    // Disabling has to remove the restriction's listener, or the plane would go on notifying it.
    EXPECT_EQ(plane->touchToggleListeners.size(), 0u);
}

}  // namespace
}  // namespace posegame::testing
