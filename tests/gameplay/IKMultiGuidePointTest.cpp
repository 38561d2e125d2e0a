/*
 * Checks one handle that moves several effectors together, here both hands. At start-up the point
 * places itself at the centre of the effectors and keeps each one's offset from it; these offsets
 * hold the hands and the handle together in a drag and after an autocompletion. Progress comes
 * from the provider's entries, which arrive later than the initialisation, so the tests that
 * measure or autocomplete run five frames and the others three.
 */
#include "gameplay/guidepoints/IKMultiGuidePoint.h"
#include "gameplay/progress/AutocompletedGuidePointsProgressProvider.h"

#include "engine/ik/IkBody.h"
#include "tests/gameplay/GuidePointFixture.h"

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::Vec3;

/// Both hands on one handle; the step's goal lifts both by 0.2.
class IKMultiGuidePointTest : public GuidePointFixture {
protected:
    IKMultiGuidePointTest()
        : body(addCharacter("Girl")),
          provider(
              addIkStep(body, {EffectorType::LeftHand, EffectorType::RightHand}, {0, 0.2f, 0})),
          point(addPoint<IKMultiGuidePoint>("Hands Point")) {
        point.ik = &body;
        point.effectorTypes = {EffectorType::LeftHand, EffectorType::RightHand};
    }

    Vec3 bone(EffectorType type) { return body.boneOf(type)->position(); }

    engine::IkBody& body;
    IKProgressProvider& provider;
    IKMultiGuidePoint& point;
};

TEST_F(IKMultiGuidePointTest, InitialisesOnTheEffectorsCentreAndMovesThemTogether) {
    Vec3 left = bone(EffectorType::LeftHand);
    Vec3 right = bone(EffectorType::RightHand);
    // Worked out before any frame, from the bones in their starting pose, because the point takes
    // its centre and offsets from that pose.
    Vec3 centre = (left + right) * 0.5f;
    world.frames(3);
    ASSERT_TRUE(point.initialized);
    ASSERT_EQ(point.offsets.size(), 2u);
    expectNear(point.offsets[0], left - centre);
    expectNear(point.offsets[1], right - centre);
    expectNear(point.controlPoint->position(), centre);
    expectNear(point.originalPosition, centre);

    touchDown(centre);
    dragTo(centre + Vec3(0, 0.1f, 0));
    expectNear(point.effectors[0]->position(), left + Vec3(0, 0.1f, 0));
    expectNear(point.effectors[1]->position(), right + Vec3(0, 0.1f, 0));
}

TEST_F(IKMultiGuidePointTest, ProgressIsTheLeastOverEveryListAndAutocompletionSolvesEachList) {
    world.frames(5);
    ASSERT_EQ(point.orientationProgresses.size(), 2u);  // one list per type and provider
    // Each hand is 0.2 from its goal, and so short a start distance counts as 0.5, which makes
    // both values about 0.4. The point reports the lower one, not the provider's average.
    float left = provider.findOrientationProgress(EffectorType::LeftHand)->getProgress();
    float right = provider.findOrientationProgress(EffectorType::RightHand)->getProgress();
    EXPECT_FLOAT_EQ(point.getProgress(), std::min(left, right));
    EXPECT_FLOAT_EQ(point.getGuidePointSpriteScaleForProgress(0), 0.65f);

    ASSERT_TRUE(point.autocomplete(0.5f));
    runSeconds(0.6f);
    for (auto type : {EffectorType::LeftHand, EffectorType::RightHand}) {
        expectNear(body.effector(type).position(),
                   provider.findOrientationProgress(type)->getTargetPosition());
    }
    // The handle is placed from the first effector, by taking that effector's stored offset off
    // its position.
    expectNear(point.controlPoint->position(), point.effectors[0]->position() - point.offsets[0]);
}

TEST_F(IKMultiGuidePointTest, WithoutEntriesAutocompletionMarksThePointSolvedAndReportsFalse) {
    provider.types.clear();
    world.frames(5);
    EXPECT_FALSE(point.autocomplete(0.5f));
    EXPECT_TRUE(point.autocompleted);
    EXPECT_EQ(point.getProgress(), 1.0f);

    auto& counted =
        world.createObject("Counted").addComponent<AutocompletedGuidePointsProgressProvider>();
    counted.guidePoints = {&point};
    // Here 0 means finished. This provider goes by the autocompleted mark, so the step can
    // complete although the point's own progress still reads 1.
    EXPECT_EQ(counted.getProgress(), 0.0f);
}

TEST_F(IKMultiGuidePointTest, AxisSnappingKeepsTheLocalDepthAndIgnoredAxesStayWithTheEffectors) {
    // Both are set before the first frame, so they already apply when the handle is first placed.
    point.snapToZAxis = true;
    point.ignoreAxisY = true;
    world.frames(3);
    expectNear(point.controlPoint->position(), {0, bone(EffectorType::RightHand).y, 0});
    Vec3 start = point.controlPoint->position();
    float leftY = point.effectors[0]->position().y;
    touchDown(start);
    // Pulls on all three axes at once: the handle drops the 0.4 in z, and the 0.3 in y is not
    // passed on to the effectors.
    dragTo(start + Vec3(0.1f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(point.controlPoint->localPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(point.effectors[0]->position().y, leftY);  // y left where the effector is
}

}  // namespace
}  // namespace posegame::testing
