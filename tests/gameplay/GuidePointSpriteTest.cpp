/*
 * Checks the circle drawn for a guide point: when it lets the point be solved, how it is coloured
 * and scaled, when it shows and which kinds of point it evaluates all the time. Most tests use a
 * point whose progress the test sets itself, so thresholds can be hit exactly without moving a
 * body. Touches go straight to the point's handler, and the circle reacts in the frames that
 * follow. Feature flags are set before the circle they concern is created.
 */
#include "gameplay/hints/GuidePointSprite.h"

#include "engine/haptics/Haptics.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"
#include "tests/gameplay/HintFixture.h"

namespace posegame::testing {
namespace {

using engine::Vec3;

class GuidePointSpriteTest : public HintFixture {
protected:
    /// A point at `progress` with its circle, both through their start-up (the point is
    /// initialised, the circle shown).
    void startPoint(float progress) {
        // The progress is assigned before the first frame, so the circle does not evaluate the
        // point with another value. Calling this again replaces both pointers, while the earlier
        // objects stay in the world until they are destroyed.
        point = &addPoint<FixedProgressPoint>("Point", {1, 2, 0});
        point->progress = progress;
        sprite = &addSprite(*point);
        world.frames(4);
        ASSERT_TRUE(sprite->image->enabled());
    }

    void touch(bool down) {
        // The finger is placed exactly on the handle, so a touch changes the touch state without
        // dragging the point.
        engine::Vec3 at = point->controlPoint->position();
        point->handleTouchToggled(at, down, at);
    }
    float alpha() const { return sprite->image->alpha(); }

    FixedProgressPoint* point = nullptr;
    GuidePointSprite* sprite = nullptr;
};

TEST_F(GuidePointSpriteTest, BelowTheThresholdAPointIsSolvedOnceTheFingerLiftsAndTheCircleFades) {
    struct Case {
        float progress;
        bool solved;
    };
    // The limit lies between these two values: 0.17 is solved on release and 0.18 is not.
    for (Case c : {Case{0.17f, true}, Case{0.18f, false}}) {
        SCOPED_TRACE(c.progress);
        startPoint(c.progress);
        // The request list is shared by both cases, so each one counts from its own starting size.
        size_t feedbackBefore = world.service<engine::Haptics>().requests().size();

        // Evaluated while touched (it takes the colour of its progress), but not solved.
        touch(true);
        world.frames(3);
        EXPECT_FALSE(point->autocompleted);
        EXPECT_NEAR(sprite->image->color().r, c.progress, 1e-5f);

        touch(false);
        world.frames(2);
        EXPECT_EQ(point->autocompleted, c.solved);
        EXPECT_EQ(sprite->autocompleted, c.solved);
        // A solved circle disables itself, yet its alpha must still go down afterwards, so the
        // fade cannot depend on the component staying enabled.
        EXPECT_EQ(sprite->enabled(), !c.solved);
        // After about a quarter of a second the fade is under way, strictly between 0 and 1; half
        // a second later it has finished. An unsolved circle keeps alpha 1.
        runSeconds(0.25f);
        if (c.solved) {
            EXPECT_GT(alpha(), 0.0f);
            EXPECT_LT(alpha(), 1.0f);
        }
        runSeconds(0.5f);
        EXPECT_FLOAT_EQ(alpha(), c.solved ? 0.0f : 1.0f);
        // The solved point is not asked again: its feedback played once.
        EXPECT_EQ(world.service<engine::Haptics>().requests().size() - feedbackBefore,
                  c.solved ? 1u : 0u);
        // Both objects go, so the next case does not run beside the old point and its circle.
        world.destroyImmediate(point->sceneObject());
        world.destroyImmediate(sprite->sceneObject());
    }
}

TEST_F(GuidePointSpriteTest, WithoutGreenCircleHintsTheCircleOnlyFollowsItsPoint) {
    flags().useGreenCircleHints = false;
    // At 0.1 the point would be solved on release if the hints were on, so its staying unsolved is
    // due to the flag.
    startPoint(0.1f);
    engine::Color before = sprite->image->color();

    touch(true);
    point->controlPoint->setPosition({-2, 1, 0});
    world.frames(3);
    touch(false);
    world.frames(3);

    engine::Vec2 expected = canvasPositionOf({-2, 1, 0});
    EXPECT_NEAR(sprite->rectTransform->anchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(sprite->rectTransform->anchoredPosition().y, expected.y, 1e-3f);
    // Makes sure the expected place is left of the canvas origin, so the comparison above is not
    // met by a circle resting at zero.
    EXPECT_LT(expected.x, 0.0f);
    EXPECT_EQ(sprite->image->color(), before);
    EXPECT_EQ(sprite->transform().localScale(), Vec3(1));
    EXPECT_FALSE(point->autocompleted);
    EXPECT_TRUE(sprite->enabled());
}

TEST_F(GuidePointSpriteTest, ColourComesFromTheGradientInForceAndScaleFromThePointKind) {
    struct Case {
        const char* name;
        GuidePoint* point;
        bool flat;
        float progress;
        engine::Color color;
        float scale;
    };
    auto& base = addPoint<FixedProgressPoint>("Base");
    auto& face = addPoint<BlendShapeGuidePoint>("Face");
    auto& hand = addPoint<IKGuidePoint>("Hand");
    const engine::Color red(1, 0, 0, 1);
    // The first four numbers of a colour follow the progress: 0.5 gives (0.5, 1, 0.5). An IK
    // point's circle shrinks to 0.93 at 0.2 but is back at full size at 0.25, while a blend-shape
    // circle has 0.95 at a progress of 0.5.
    for (const Case& c : {Case{"base", &base, false, 0.5f, {0.5f, 1, 0.5f, 1}, 1},
                          Case{"flat colours", &base, true, 0.5f, red, 1},
                          Case{"blend shape", &face, false, 0.5f, {0.5f, 1, 0.5f, 1}, 0.95f},
                          Case{"ik near", &hand, false, 0.2f, {0.2f, 1, 0.2f, 1}, 0.93f},
                          Case{"ik far", &hand, false, 0.25f, {0.25f, 1, 0.25f, 1}, 1}}) {
        SCOPED_TRACE(c.name);
        flags().useFlatColorGreenCircleHints = c.flat;
        GuidePointSprite& circle = addSprite(*c.point);
        // With a single key the gradient gives red for any progress, so the flat case cannot be
        // confused with the normal colours.
        circle.flatColorProgressGradient = engine::Gradient({{0, red}});
        // Both gradients supply an alpha of 1; finding 0.4 afterwards shows that the update leaves
        // the image's own alpha, and with it a running fade, alone.
        circle.image->setAlpha(0.4f);

        circle.updateColorBasedOnProgress(c.progress);
        engine::Color color = circle.image->color();
        EXPECT_NEAR(color.r, c.color.r, 1e-5f);
        EXPECT_NEAR(color.g, c.color.g, 1e-5f);
        EXPECT_NEAR(color.b, c.color.b, 1e-5f);
        EXPECT_FLOAT_EQ(color.a, 0.4f);
        EXPECT_NEAR(circle.transform().localScale().x, c.scale, 1e-5f);
        // Comparing the scale with its own x on all axes proves that it is uniform.
        EXPECT_EQ(circle.transform().localScale(), Vec3(circle.transform().localScale().x));
    }
}

TEST_F(GuidePointSpriteTest, TheImageShowsOnlyWhileThePointCanBeUsed) {
    // A progress of 1 is well above the solving limit, so the image cannot vanish because the
    // point was solved.
    startPoint(1);
    struct Step {
        const char* name;
        bool pointEnabled, planeEnabled, shown;
    };
    // The middle step turns both on again, which shows that the image comes back and that the last
    // step hides it through the plane alone.
    for (Step s : {Step{"point disabled", false, true, false}, Step{"both on", true, true, true},
                   Step{"plane disabled", true, false, false}}) {
        SCOPED_TRACE(s.name);
        point->setEnabled(s.pointEnabled);
        plane->setEnabled(s.planeEnabled);
        world.frame();
        EXPECT_EQ(sprite->image->enabled(), s.shown);
        EXPECT_EQ(sprite->isGuidePointEnabled(), s.shown);
    }
}

TEST_F(GuidePointSpriteTest, ARagdollPointsCircleReevaluatesEveryFrame) {
    GuidePointSprite& ragdoll = addSprite(addPoint<RagdollGuidePoint>("Limb"));
    GuidePointSprite& ik = addSprite(addPoint<IKGuidePoint>("Hand"));
    world.frames(2);
    // The test sets this flag on neither circle; it follows from the kind of point.
    EXPECT_TRUE(ragdoll.alwaysUpdate);
    EXPECT_FALSE(ik.alwaysUpdate);
}

}  // namespace
}  // namespace posegame::testing
