// The dialogue step: his lines after the typing bubble, her replies on two buttons, the camera's
// turn, and the replies that fail (or, after two failures in a row, complete) the level.

#include "gameplay/dialogue/SpeechCutScene.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "gameplay/cutscenes/LevelCompletionCutScene.h"
#include "gameplay/dialogue/MessageFeedback.h"
#include "shell/level/PlayerSkillTracker.h"
#include "shell/screens/TitleCompletionUICustomization.h"
#include "tests/gameplay/LevelFixture.h"

#include <string>
#include <vector>

namespace posegame::testing {
namespace {

constexpr int kTypingFrames = 90;  // 1.5 s
constexpr int kReplyFrames = 30;   // 0.5 s

// Builds levels whose first step is a dialogue. Tests call the step's button handlers directly, so
// no touch or button event is involved.
class SpeechCutSceneTest : public LevelFixture {
protected:
    // The camera gets a CameraMultiTarget because the step turns the view through its Yaw.
    SpeechCutSceneTest() { yaw = &camera->sceneObject().addComponent<CameraMultiTarget>(); }
    // The count of failures is static and outlives the world. Left at 2 it would make a failing
    // reply in a later test complete the level instead of failing it.
    ~SpeechCutSceneTest() override { PlayerSkillTracker::numberOfLevelFailsInARow = 0; }

    /// A level whose active first step is a dialogue of `lines` lines of his and `replies`
    /// replies of hers ("His i", "Her i" with those texts), with an inactive completion step.
    SpeechCutScene& buildDialogue(int lines, int replies) {
        // The level is only built here, not adopted, so a test can still change the lists or wire
        // events before adoptLevel makes the step check them.
        beginLevel();
        SpeechCutScene& step = addStep<SpeechCutScene>("Dialogue", true);
        completion = &addStep<LevelCompletionCutScene>("Done", false);
        step.hisTypingSpeechBubble = &addBubble(step, "Typing");
        for (int i = 0; i < lines; ++i) {
            step.hisSpeechBubbles.push_back(&addBubble(step, "His " + std::to_string(i)));
        }
        for (int i = 0; i < replies; ++i) {
            step.herSpeechBubbles.push_back(&addBubble(step, "Her " + std::to_string(i)));
        }
        engine::SceneObject& choices = addObject("Choices", &step.sceneObject());
        step.buttonCanvas = &choices.addComponent<engine::Canvas>();
        step.topSelectionButton = &addChoice(choices, "Top");
        step.bottomSelectionButton = &addChoice(choices, "Bottom");
        return step;
    }
    static bool shown(const engine::Ref<SpeechBubble>& bubble) {
        return bubble->sceneObject().activeSelf();
    }
    // Relies on the label being the button's first child, as addChoice builds it.
    static std::string label(const engine::Ref<engine::Button>& button) {
        return button->sceneObject()
            .transform()
            .child(0)
            ->sceneObject()
            .getComponent<engine::Text>()
            ->text();
    }
    bool choicesShown(const SpeechCutScene& step) const {
        return step.buttonCanvas->sceneObject().activeSelf();
    }

    CameraMultiTarget* yaw = nullptr;
    LevelCompletionCutScene* completion = nullptr;

private:
    // The name is also the text, so a button's label tells which reply it offers.
    SpeechBubble& addBubble(SpeechCutScene& step, const std::string& name) {
        engine::SceneObject& object = addObject(name, &step.sceneObject());
        addObject("Text", &object).addComponent<engine::Text>().setText(name);
        return object.addComponent<SpeechBubble>();
    }
    // The label starts without a text of its own; what label() returns later was put there by the
    // step.
    engine::Button& addChoice(engine::SceneObject& choices, const std::string& name) {
        engine::SceneObject& object = addObject(name, &choices);
        addObject("Label", &object).addComponent<engine::Text>();
        return object.addComponent<engine::Button>();
    }
};

TEST_F(SpeechCutSceneTest, HisLinesFollowTheTypingBubbleAndHerRepliesOnTheButtons) {
    SpeechCutScene& step = buildDialogue(3, 4);
    adoptLevel();
    world.frame();
    EXPECT_TRUE(shown(step.hisTypingSpeechBubble));
    EXPECT_FALSE(shown(step.hisSpeechBubbles[0]));
    EXPECT_FALSE(choicesShown(step));

    // With the frame above this makes 89 of the 90 typing frames, so the typing bubble is still
    // up; two more go past the end and bring his line and the buttons together.
    world.frames(kTypingFrames - 2);
    EXPECT_TRUE(shown(step.hisTypingSpeechBubble));
    world.frames(2);
    EXPECT_FALSE(shown(step.hisTypingSpeechBubble));
    EXPECT_TRUE(shown(step.hisSpeechBubbles[0]));
    ASSERT_TRUE(choicesShown(step));
    EXPECT_EQ(label(step.topSelectionButton), "Her 0");
    EXPECT_EQ(label(step.bottomSelectionButton), "Her 1");
    // The camera turns to -10 for his line and, as soon as a reply is picked, to 10 for hers.
    EXPECT_FLOAT_EQ(yaw->Yaw, -10);

    step.handleBottomButtonClicked();
    EXPECT_FLOAT_EQ(yaw->Yaw, 10);
    EXPECT_FALSE(choicesShown(step));
    EXPECT_TRUE(shown(step.herSpeechBubbles[1]));
    EXPECT_FALSE(shown(step.herSpeechBubbles[0]));
    // The dialogue moves on only after the reply has been up for half a second; the index changes
    // then, and the typing bubble comes back for his next line.
    world.frames(kReplyFrames + 1);
    EXPECT_EQ(step.currentSpeechIndex, 1);
    EXPECT_TRUE(shown(step.hisTypingSpeechBubble));
    world.frames(kTypingFrames);
    EXPECT_TRUE(shown(step.hisSpeechBubbles[1]));
    EXPECT_EQ(label(step.topSelectionButton), "Her 2");

    step.handleTopButtonClicked();
    // Covers the reply, the typing and one frame more, 121 in all, so his third line is due.
    world.frames(kReplyFrames + kTypingFrames + 1);
    EXPECT_TRUE(shown(step.hisSpeechBubbles[2]));
    EXPECT_FALSE(choicesShown(step));  // no pair of replies answers his third line
}

// Runs the same failing reply with 0, 1 and 2 failures behind the player. The first two fail the
// level; with 2 the failure is refused and the completion step is activated instead.
TEST_F(SpeechCutSceneTest, AFailingReplyFailsTheLevelASecondLaterUnlessTwoFailuresCameBefore) {
    for (int failsBefore : {0, 1, 2}) {
        SCOPED_TRACE(failsBefore);
        // Set afresh for each round, before the level is built, so a round does not depend on what
        // the one before did to the count.
        PlayerSkillTracker::numberOfLevelFailsInARow = failsBefore;
        SpeechCutScene& step = buildDialogue(2, 2);
        BlendShapeLevel& level = adoptLevel();
        step.herSpeechBubbles[1]->failWhenSelected = true;
        world.frames(kTypingFrames + 1);
        step.handleBottomButtonClicked();
        EXPECT_TRUE(shown(step.herSpeechBubbles[1]));
        // The failure is due about 60 frames after the click: 58 frames are too early, 61 are
        // enough.
        world.frames(58);
        EXPECT_FALSE(level.isFinished());
        world.frames(3);
        bool refused = failsBefore > 1;
        EXPECT_EQ(level.endedWithFailure(), !refused);
        EXPECT_EQ(completion->sceneObject().activeSelf(), refused);
        if (refused) {
            // The refusal also zeroes both delays of the completion step, so that neither the
            // confetti nor the end is held back, and puts its own title on the level.
            EXPECT_EQ(completion->delayBeforeCompletion, 0);
            EXPECT_EQ(completion->delayBeforeShowingConfetti, 0);
            auto* title = level.getComponent<TitleCompletionUICustomization>();
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->title, SpeechBubble::kRefusalTitle);
        }
        // A failing reply ends the dialogue in both outcomes; his second line exists but is not
        // reached.
        EXPECT_EQ(step.currentSpeechIndex, 0);  // the dialogue goes no further
        // The level has to go at once, since the next round builds and adopts another in the same
        // world.
        world.destroyImmediate(level.sceneObject());
    }
}

TEST_F(SpeechCutSceneTest, AReplyWithWiredCallsContinuesOnlyWhenTheyForceIt) {
    SpeechCutScene& step = buildDialogue(2, 2);
    auto& feedback = addObject("Feedback").addComponent<MessageFeedback>();
    adoptLevel();
    // The call is wired as a level's data would wire it: the method is looked up by name in the
    // type registry and stored with its argument.
    const engine::TypeInfo* type = world.service<engine::TypeRegistry>().find<MessageFeedback>();
    SpeechBubble& reply = *step.herSpeechBubbles[0];
    // One wired call is enough to stop the reply from advancing by itself; from then on the calls
    // decide whether the dialogue goes on.
    reply.advanceEvent.persistentCalls().push_back(
        {&feedback, type->findMethod("setVisible"), engine::MethodArg(true)});
    world.frames(kTypingFrames + 1);

    step.handleTopButtonClicked();
    EXPECT_TRUE(feedback.visible);  // the wired call ran
    // These 122 frames would be enough for the reply, the typing and his next line, so an index
    // still at 0 means that the dialogue is waiting and not just slow.
    world.frames(kReplyFrames + kTypingFrames + 2);
    EXPECT_EQ(step.currentSpeechIndex, 0);
    EXPECT_FALSE(shown(step.herSpeechBubbles[0]));

    // Forcing shows the reply that had been held back and then follows the usual timing: half a
    // second of reply, then typing, then his second line.
    reply.forceAdvanceSpeechBubble();
    EXPECT_TRUE(shown(step.herSpeechBubbles[0]));
    world.frames(kReplyFrames + kTypingFrames + 2);
    EXPECT_EQ(step.currentSpeechIndex, 1);
    EXPECT_TRUE(shown(step.hisSpeechBubbles[1]));
}

TEST_F(SpeechCutSceneTest, ListsTooShortForTheDialogueAreReportedAtLoadAndStopItSafely) {
    SpeechCutScene& step = buildDialogue(1, 2);
    // Reply 1 fails the level, so it needs no line after it. Reply 0 continues, and with a single
    // line of his there is none to continue to, which is what gets reported.
    step.herSpeechBubbles[1]->failWhenSelected = true;
    // An empty entry is reported with its index, and loading goes on past it.
    step.herSpeechBubbles.push_back(nullptr);
    adoptLevel();
    // All reports are there before the first frame, so a faulty list shows up without playing the
    // dialogue.
    EXPECT_TRUE(log.mentions("herSpeechBubbles[2] is missing"));
    EXPECT_TRUE(log.mentions("herSpeechBubbles[0] answers line 0 and continues"));
    EXPECT_FALSE(log.mentions("herSpeechBubbles[1] answers"));  // it fails: nothing follows it

    world.frames(kTypingFrames + 1);
    step.handleTopButtonClicked();
    world.frames(kReplyFrames + kTypingFrames + 2);
    // The index still moves on to 1, one past his last line. The step then shows neither the
    // typing bubble nor the buttons and looks up no line that is not there.
    EXPECT_EQ(step.currentSpeechIndex, 1);
    EXPECT_FALSE(shown(step.hisTypingSpeechBubble));
    EXPECT_FALSE(choicesShown(step));
}

}  // namespace
}  // namespace posegame::testing
