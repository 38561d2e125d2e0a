/*
 * Tests the finger hint in two stages. First, waiting on a suitable level brings up a hint button,
 * which depends on a flag, the level index and the kind of step being played. Then showHint starts
 * a finger image that slides from a guide point's circle to its target, over and over, until the
 * circle is gone. The fixture wires a game, a level and a HUD by hand; when a test needs a level,
 * playStep must run before addFinger, which hands the level to the game.
 */
#include "gameplay/hints/FingerHintUI.h"

#include "engine/ik/IkBody.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "gameplay/cutscenes/BlendShapeCutScene.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "shell/screens/UIManager.h"
#include "tests/gameplay/HintFixture.h"

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::Vec3;

/// The HUD holds a hidden hint button, a hidden finger image, and an object "Finger HUD" with
/// the FingerHintUI above the circles it looks at.
class FingerHintUITest : public HintFixture {
protected:
    // The two start hidden in different ways, the button through its inactive object and the
    // finger through its disabled image, and the tests check each in the same way.
    FingerHintUITest() {
        engine::SceneObject& buttonObject = world.createObject("Hint Button", &hud->transform());
        buttonObject.addComponent<engine::Image>();
        button = &buttonObject.addComponent<engine::Button>();
        buttonObject.setActive(false);
        engine::SceneObject& fingerObject = world.createObject("Finger", &hud->transform());
        fingerObject.addComponent<engine::RectTransform>();
        finger = &fingerObject.addComponent<engine::Image>();
        finger->setEnabled(false);
    }

    /// The game at `levelIndex` playing the level made last, the tutorial-finger flag at
    /// `flag`, and the finger with a circle on an IK point.
    FingerHintUI& addFinger(bool flag, int levelIndex, IKGuidePoint& point) {
        flags().showTutorialFingerOnFirstLevels = flag;
        engine::SceneObject& gameObject = world.createObject("GameManager");
        gameObject.setActive(false);
        GameManager& game = gameObject.addComponent<GameManager>();
        game.setEnabled(false);  // created, but its start-up never runs
        gameObject.setActive(true);
        game.levelIndex = levelIndex;
        // Null when playStep was not called, as in the sliding test, which calls showHint directly
        // and does not wait for the button.
        game.level = level_;
        // The HUD outlives the cases of a test, so a screen added by an earlier case is reused and
        // only pointed at the new game.
        UIManager* screen = hud->getComponent<UIManager>();
        (screen ? *screen : hud->addComponent<UIManager>()).game = &game;
        engine::SceneObject& holder = world.createObject("Finger HUD", &hud->transform());
        // The circle is made a child of the holder before the hint component is added there.
        sprite = &addSprite(point, &holder.transform());
        auto& hint = holder.addComponent<FingerHintUI>();
        hint.fingerHintButton = button;
        hint.fingerImage = finger;
        return hint;
    }

    /// A playable level whose current step is a `Step` holding an IK progress provider.
    template <class Step>
    void playStep() {
        engine::SceneObject& levelRoot = world.createObject("Playable");
        level_ = &levelRoot.addComponent<BlendShapeLevel>();
        engine::SceneObject& stepObject = world.createObject("Step", &levelRoot.transform());
        auto& step = stepObject.addComponent<Step>();
        step.allowAdvanceByProgressProvider = false;  // the step stays current
        step.progressProvider =
            &world.createObject("Goal", &stepObject.transform()).addComponent<IKProgressProvider>();
        level_->currentCutScene = &step;
    }

    engine::Button* button = nullptr;
    engine::Image* finger = nullptr;
    GuidePointSprite* sprite = nullptr;

private:
    BlendShapeLevel* level_ = nullptr;
};

TEST_F(FingerHintUITest, TheButtonIsOfferedAfterEightSecondsOnFirstLevelsWithAnIkStep) {
    struct Case {
        const char* name;
        bool flag;
        int levelIndex;
        bool ikStep;
        bool offered;
    };
    // The flag-off and level-20 cases each differ from the offered one in a single value, so that
    // value alone must withhold the button.
    for (Case c : {Case{"first level", true, 1, true, true},
                   Case{"flag off", false, 1, true, false}, Case{"level 20", true, 20, true, false},
                   Case{"blend-shape step", true, 19, false, false}}) {
        SCOPED_TRACE(c.name);
        if (c.ikStep) {
            playStep<IKCutScene>();
        } else {
            playStep<BlendShapeCutScene>();
        }
        FingerHintUI& hint = addFinger(c.flag, c.levelIndex, addPoint<IKGuidePoint>("Hand"));
        // This answer depends on the step alone: it stays true with the flag off or at level 20,
        // where the button is still withheld.
        EXPECT_EQ(hint.isFingerHintApplicableToCurrentLevel(), c.ikStep);

        // The two waits bracket the eight seconds: nothing at 7.9 s, a decision by 8.15 s.
        runSeconds(7.9f);
        EXPECT_FALSE(button->sceneObject().activeSelf());
        runSeconds(0.25f);
        EXPECT_EQ(button->sceneObject().activeSelf(), c.offered);
        if (c.offered) {
            // The button has only just appeared and is still fading in; half a second later it
            // must be opaque.
            EXPECT_LT(button->getComponent<engine::Image>()->alpha(), 1.0f);
            runSeconds(0.5f);
            EXPECT_FLOAT_EQ(button->getComponent<engine::Image>()->alpha(), 1.0f);
        }
        // All cases share one world, so what this case built is removed before the next builds
        // objects with the same names. The button belongs to the fixture and is only hidden again.
        for (const char* path :
             {"Playable", "GameManager", "HUD/Finger HUD", "Level/Touch Plane/Hand"}) {
            world.destroyImmediate(*world.find(path));
        }
        button->sceneObject().setActive(false);
    }
}

TEST_F(FingerHintUITest, TheFingerSlidesFromTheCircleToTheTargetUntilTheCircleGoes) {
    engine::IkBody& body = addCharacter("Girl");
    addIkStep(body, {EffectorType::RightHand}, {-0.2f, 0.3f, 0});
    auto& point = addPoint<IKGuidePoint>("Right Hand Point");
    point.ik = &body;
    point.effectorType = EffectorType::RightHand;
    FingerHintUI& hint = addFinger(false, 1, point);
    GuidePointSprite& circle = *sprite;
    world.frames(5);  // the point finds its target

    hint.showHint();
    EXPECT_FALSE(button->sceneObject().activeSelf());
    EXPECT_EQ(hint.followedGuidePointSprite, &circle);
    world.frame();
    EXPECT_TRUE(finger->enabled());
    Vec3 from = circle.getHintFromPosition();
    Vec3 target = circle.getHintToPosition();
    // A slide of real length is needed, or the later check for a restart within a tenth of the
    // distance would mean little.
    EXPECT_GT(glm::distance(from, target), 10.0f);
    int frames = 0;
    // The limit of 120 frames, two seconds, makes a finger that never arrives fail the test
    // instead of hanging it.
    for (; hint.moving && frames < 120; ++frames) {
        world.frame();
    }
    // The tolerance of 0.05 s allows three frames either way.
    EXPECT_NEAR(frames / 60.0f, FingerHintUI::kSlideDuration, 0.05f);
    engine::Vec2 arrived = finger->rectTransform()->anchoredPosition();
    EXPECT_NEAR(arrived.x, target.x, 1e-3f);
    EXPECT_NEAR(arrived.y, target.y, 1e-3f);
    world.frame();  // the next slide starts again from the circle
    EXPECT_TRUE(hint.moving);
    EXPECT_LT(glm::distance(finger->rectTransform()->anchoredPosition(), engine::Vec2(from)),
              glm::distance(from, target) * 0.1f);

    // The step changes: the circle is destroyed, the finger hides and looks again later.
    world.destroyImmediate(circle.sceneObject());
    runSeconds(1.0f);
    EXPECT_FALSE(finger->enabled());
    EXPECT_EQ(hint.followedGuidePointSprite, nullptr);
}

}  // namespace
}  // namespace posegame::testing
