/*
 * Runs the step that ends a level inside a full test world and checks what follows: the finished
 * flag, confetti, sound, vibration, analytics event and complete screen. A test builds the level
 * as a detached tree, adopts it into the world, advances the first step and counts frames. Steps
 * and celebrations have to be added before adoptLevel, which hands the tree over.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/haptics/Haptics.h"
#include "gameplay/cutscenes/LevelCompletionCelebration.h"
#include "gameplay/cutscenes/LevelCompletionCutScene.h"
#include "shell/feedback/AudioManager.h"
#include "shell/screens/UIComplete.h"
#include "tests/gameplay/LevelFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using engine::LogLevel;

/// Builds a level tree in the fixture and counts frames until handleLevelComplete showed the
/// complete screen.
class CompletionInWorldTest : public LevelFixture {
protected:
    CompletionInWorldTest() {
        GameManager& created = makeGame(1);
        created.gameCompleteUiPrefab = &makeTemplate<UIComplete>("Complete");
        game = &created;
        world.frames(2);  // the controller starts and loads its plain level 1
        sink = &game->sceneObject().addComponent<RecordingSink>();
        // The sink is a component of the game's object and is also listed as an analytics helper,
        // so the events sent there can be compared later.
        game->analyticsHelpers.emplace_back(sink);
        world.createObject("Audio").addComponent<AudioManager>();
    }
    /// The sounds asked for so far whose name begins with `prefix` (played, or reported
    /// missing when the test World has no clip of that name).
    int playsOf(const std::string& prefix) {
        int count = 0;
        for (const engine::AudioPlay& play : world.service<engine::AudioSystem>().plays()) {
            count += play.clipName.starts_with(prefix) ? 1 : 0;
        }
        // A sound without a clip leaves a warning instead of a play, so both sources are added up.
        for (const std::string& line : log.texts(LogLevel::Warning)) {
            count += line.starts_with("Sound " + prefix) ? 1 : 0;
        }
        return count;
    }
    /// A level whose step "First" leads to the completion step "Done".
    LevelCompletionCutScene& buildLevel() {
        beginLevel("Playable");
        // Only this step begins active; the completion step waits until a test advances from here.
        first = &addStep<CutScene>("First", true);
        auto& completion = addStep<LevelCompletionCutScene>("Done", false);
        first->next = &completion;
        return completion;
    }
    // Without a parent the object goes below the detached level root, so this must be called
    // before adoptLevel.
    LevelCompletionCelebration& addCelebration(const std::string& name,
                                               engine::SceneObject* parent = nullptr) {
        auto& celebration = addObject(name, parent).addComponent<LevelCompletionCelebration>();
        celebration.normalEffectPrefab = effect.get();
        return celebration;
    }
    // With no screen open the pointer is null, and dynamic_cast then gives null too, so the answer
    // is false.
    bool completeScreenShown() const { return dynamic_cast<UIComplete*>(game->getUi()) != nullptr; }

    GameManager* game = nullptr;
    RecordingSink* sink = nullptr;
    CutScene* first = nullptr;
    // Owned by the fixture and kept outside the World; celebrations get its address as their
    // template.
    std::unique_ptr<engine::SceneObject> effect = engine::SceneObject::create("Confetti");
};

TEST_F(CompletionInWorldTest, TheScreenOpensAfterTheDelayAndTheCelebrationOneFrameAfterTheStart) {
    LevelCompletionCutScene& completion = buildLevel();
    LevelCompletionCelebration& celebration = addCelebration("Celebration");
    BlendShapeLevel& level = adoptLevel();
    auto& haptics = world.service<engine::Haptics>();
    // Drops requests made during set-up, so the single one expected later belongs to the
    // celebration.
    haptics.clearRequests();

    first->advanceCutScene();
    world.frame();  // the step starts: the level is finished at once
    EXPECT_TRUE(level.finished);
    EXPECT_EQ(celebration.transform().childCount(), 0);
    world.frame();  // one frame later: sound, confetti and the success vibration
    EXPECT_EQ(celebration.transform().childCount(), 1);
    ASSERT_EQ(haptics.requests().size(), 1u);
    EXPECT_EQ(playsOf("LevelComplete"), 1);

    int frames = 0;
    // The limit turns a screen that never opens into a failed check instead of an endless loop.
    while (!completeScreenShown() && frames < 200) {
        world.frame();
        ++frames;
    }
    // The 1.5 s delay is 90 frames at 60 a second. Counting starts two frames after the advance,
    // hence the tolerance.
    EXPECT_NEAR(frames, 90, 2);
    EXPECT_EQ(sink->events(), std::vector<std::string>{"complete"});
    EXPECT_FLOAT_EQ(completion.delayBeforeCompletion, 1.5f);
}

TEST_F(CompletionInWorldTest, OnlyTheFirstCelebrationOfARootCelebrates) {
    buildLevel();
    LevelCompletionCelebration& earlier = addCelebration("Earlier Celebration");
    LevelCompletionCelebration& later = addCelebration("Later Celebration");
    adoptLevel();
    first->advanceCutScene();
    // The celebration comes in the second frame, so three are enough for a second one to show up
    // if it were going to.
    world.frames(3);
    EXPECT_EQ(earlier.transform().childCount(), 1);
    EXPECT_EQ(later.transform().childCount(), 0);
}

TEST_F(CompletionInWorldTest, ALevelThatAlreadyFailedIsNotCompleted) {
    buildLevel();
    BlendShapeLevel& level = adoptLevel();
    level.finishLevelWithFailure();
    first->advanceCutScene();
    // These 2 s are longer than the 1.5 s delay, so a screen that was merely late would have
    // opened.
    world.frames(120);
    EXPECT_FALSE(completeScreenShown());
    EXPECT_EQ(sink->events(), std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.mentions("the level already ended with failure"));
}

TEST_F(CompletionInWorldTest, AHappyVoiceFollowsHalfASecondAfterTheCelebration) {
    // This level has no celebration object, so the voice must not depend on one.
    LevelCompletionCutScene& completion = buildLevel();
    completion.playRandomHappyVoice = true;
    adoptLevel();
    first->advanceCutScene();
    world.frames(2);
    EXPECT_EQ(playsOf("Happy"), 0);
    // Half a second is 30 frames; one more allows for rounding.
    world.frames(31);
    EXPECT_EQ(playsOf("Happy"), 1);
}

}  // namespace
}  // namespace posegame::testing
