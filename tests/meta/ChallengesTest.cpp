// The challenges in the shipped game scene: the crate challenge's six levels (layouts, the
// man and the girl, the finish line, the crates stepped on), the squid challenge's two
// levels, their complete screens, the advertising at main level 18, the store's challenges
// tab, and the state kept across a restart.

#include "engine/assets/AssetLibrary.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "gameplay/hud/ProgressionPanel.h"
#include "gameplay/progress/CrossLineProgressProvider.h"
#include "gameplay/props/Crate.h"
#include "meta/challenges/AdvertiseChallengeAtCompletion.h"
#include "meta/challenges/CrateChallengeLevel.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/screens/BlendShapeCompleteUI.h"
#include "meta/screens/BlendShapeGameOverUI.h"
#include "meta/store/ChallengesPanel.h"
#include "meta/store/UIStore.h"
#include "meta/store/UIStoreButton.h"
#include "shell/utils/TransformUtils.h"
#include "tests/shell/ScreenFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace posegame::testing {
namespace {

using Challenge = ChallengesPanel::ChallengeType;

/// A phone of channel `channel` on which the challenge's placement and the level screens'
/// placements are ready and watched.
std::string phone(const std::string& channel, bool claimReady = true) {
    // The channel is pasted into the JSON unescaped, so it has to be plain text. With claimReady
    // false the "buff_mfzs" placement is left out of "ads" altogether, and the closing braces
    // still end both "ads" and the document.
    return R"({"channel": ")" + channel + R"(", "gameConfig": {"values": {"mggq": "1"}},
        "ads": {"level_win": {}, "extra_win": {}, "game_win": {}, "restart_game": {},
                "pass_mfzs": {})" +
           std::string(claimReady ? R"(, "buff_mfzs": {})" : "") + "}}";
}

// A test calls startAt() first: it sets game and challenges, which load(), win(), crateLevel() and
// loadedPack() then use. The levels are won by calling the game manager directly, except in the
// one test that drags the hips over the line.
class ChallengesTest : public ScreenFixture {
protected:
    /// The game scene at main level `index` on the phone of `channel`, its level loaded.
    GameManager& startAt(int index, const std::string& channel = "vivo", bool claimReady = true) {
        // The preferences and the phone must be in place before loadScene(), since the scene's
        // managers take their level index and challenge state from them as they start.
        prefs().setInt("LevelIndex", index);
        prefs().setInt("prAppFirstLaunch", 0);
        usePhone(phone(channel, claimReady));
        world.service<engine::AssetLibrary>().loadScene("Game");
        // Both instances are read again after each load, because loading the scene creates new
        // managers and pointers from an earlier startAt() no longer refer to the running game.
        game = GameManager::Instance.get();
        // The store stand-in: its challenges tab alone.
        game->storeUiPrefab =
            world.service<engine::AssetLibrary>().loadTemplate("ui/store").getComponent<UIStore>();
        challenges = ChallengesLevelPackManager::Instance.get();
        // Without its screen a due VIP reward moves on to the next level, as these tests expect.
        game->rewardUiPrefab.reset();
        world.frames(70);
        return *game;
    }
    /// Loads `prefab` as the store's play would, and lets it settle.
    void load(Level* prefab) {
        // The prefab is a template and the level that runs is a clone of it, so tests look at the
        // running level through getLoadedLevel() or crateLevel() and not through the pointer
        // passed here.
        game->transitionToNextLevel(false, false, prefab);
        world.frames(3);
    }
    /// Wins the loaded level; the complete screen, started.
    BlendShapeCompleteUI& win() {
        // Completes the level without playing it. The frames after it let the complete screen be
        // created and started before its buttons and texts are read.
        game->handleLevelComplete();
        world.frames(2);
        auto* screen = dynamic_cast<BlendShapeCompleteUI*>(game->getUi());
        if (!screen) {
            // GoogleTest's ASSERT macros need a function returning void, so a helper that returns
            // a reference throws instead; the framework reports the exception as a failure of the
            // running test.
            throw std::logic_error("no complete screen");
        }
        return *screen;
    }
    /// Wins the loaded level and continues; the next level has loaded.
    void winAndContinue() {
        // About one second of frames at 60 a second, enough for the transition to end and the next
        // level to be in place.
        win().handleAdvanceLevelClick();
        world.frames(60);
    }
    // Null when no level is loaded or when the loaded one is a main or squid level, so callers
    // assert on it before use.
    CrateChallengeLevel* crateLevel() const {
        return dynamic_cast<CrateChallengeLevel*>(game->getLoadedLevel());
    }
    // Tells three states apart: "none" when no level is loaded, an empty string for a main level,
    // and "Crate" or "Squid" for a challenge level.
    std::string loadedPack() const {
        Level* level = game->getLoadedLevel();
        return level ? level->specialLevelPackName : "none";
    }
    // Scripted touches are given in screen coordinates. The point is projected with the camera as
    // it stands at the moment of the call, so the result goes stale once the camera moves.
    engine::Vec2 screenOf(engine::Vec3 point) {
        return engine::Vec2(engine::Camera::main(world)->worldToScreenPoint(point));
    }

    // Null until startAt() has run. The scene owns both objects, so the tests never delete them.
    GameManager* game = nullptr;
    ChallengesLevelPackManager* challenges = nullptr;
};

TEST_F(ChallengesTest, DraggingTheHipsPastTheLineWinsACrateLevel) {
    startAt(3);
    load(challenges->getCrateChallengeLevel());
    CrateChallengeLevel* level = crateLevel();
    ASSERT_NE(level, nullptr);
    // The level's guide step is looked up only after the level has been started and has run a few
    // frames, since currentCutScene is what the checks below rely on.
    game->getUi()->handleStartLevel();
    world.frames(10);
    auto* step = dynamic_cast<GuideCutScene*>(level->currentCutScene.get());
    ASSERT_NE(step, nullptr);
    auto& line = dynamic_cast<CrossLineProgressProvider&>(*step->progressProvider);
    engine::Transform& hips = *line.movedObject;
    // A copy of the starting position in which only z is replaced, so the drag runs straight
    // across the line without moving sideways or up.
    engine::Vec3 beyond = hips.position();
    beyond.z = line.threshold + 1.2f;  // the handle lags the finger a little
    engine::InputScript script;
    script.drag(0, screenOf(hips.position()), screenOf(beyond), 1, 60);
    world.service<engine::ScriptedInput>().play(script);
    world.frames(64);
    EXPECT_GT(hips.position().z, line.threshold);
    // The crossing is checked first and the win only after these further frames, which leave time
    // for the level to finish and its complete screen to appear. A failure thus shows which half
    // went wrong.
    world.frames(150);
    EXPECT_TRUE(level->finished);
    EXPECT_NE(dynamic_cast<BlendShapeCompleteUI*>(game->getUi()), nullptr);
}

/// What crate level n shows: the character and the layout.
struct CrateCase {
    int level;
    const char* character;
    const char* layout;
};

TEST_F(ChallengesTest, TheCrateChallengeTakesSixLevelsThenTheMainLevelsFollow) {
    startAt(5);
    // Unlocks the challenge without the store or a video. It loads nothing, so the first level
    // still has to be loaded by hand below.
    challenges->handleClaimedCrateChallenge();
    Level* crate = challenges->getCrateChallengeLevel();
    ASSERT_NE(crate, nullptr);
    // One template serves all six levels, and its index is the number of completed levels plus
    // one: 1 here with none completed, and 7 after the sixth.
    EXPECT_EQ(crate->levelIndex, 1);
    load(crate);
    // Three layouts: level 4 uses the first again; the man on odd levels, the girl on even.
    const std::vector<CrateCase> cases = {{1, "Man", "Layout 1"}, {2, "Girl", "Layout 2"},
                                          {3, "Man", "Layout 3"}, {4, "Girl", "Layout 1"},
                                          {5, "Man", "Layout 2"}, {6, "Girl", "Layout 3"}};
    // The first level is loaded before the loop, and each pass ends by continuing to the next, so
    // the cases must stay in playing order. Two characters against three layouts repeat only after
    // six levels, which makes every pair in the table different.
    for (const CrateCase& c : cases) {
        SCOPED_TRACE(c.level);
        CrateChallengeLevel* level = crateLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelIndex, c.level);
        EXPECT_EQ(loadedPack(), "Crate");
        EXPECT_TRUE(level->transform().find(c.character)->sceneObject().activeSelf());
        // Wrapping the literal in std::string makes this a comparison of text; two const char
        // pointers would be compared by address.
        EXPECT_FALSE(level->transform()
                         .find(c.character == std::string("Man") ? "Girl" : "Man")
                         ->sceneObject()
                         .activeSelf());
        ASSERT_NE(level->leftFoot, nullptr);
        EXPECT_EQ(level->leftFoot->effectorType, engine::EffectorType::LeftFoot);
        EXPECT_EQ(level->rightFoot->effectorType, engine::EffectorType::RightFoot);
        // The effector type alone would not show whose foot it is, so the parent chain is followed
        // to make sure that it belongs to the character on show.
        EXPECT_TRUE(level->rightFoot->transform().isChildOf(
            level->transform().find(c.character)->transform()));
        // The layout stands beside the level, and the line lies 1.5 beyond its last crate.
        engine::Ref<engine::SceneObject> layout = level->cratesContainer;
        // The layout is kept in a Ref rather than a raw pointer so that it can be tested for null
        // after the object has been destroyed at the end of the pass.
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->name(), c.layout);
        // As a sibling of the level, the layout is not removed merely by destroying the level's
        // own hierarchy. That is why its removal is checked separately below.
        EXPECT_EQ(layout->parent(), level->sceneObject().parent());
        // Starts below the crates' positions. With no crates it would stay at -1 and the line
        // check would mean nothing, hence the check that allCrates is not empty.
        float furthest = -1;
        for (const auto& crateProp : level->allCrates) {
            furthest = std::max(furthest, crateProp->transform().position().z);
        }
        EXPECT_FALSE(level->allCrates.empty());
        auto* line = TransformUtils::find<CrossLineProgressProvider>(&level->transform(), 5, false);
        ASSERT_NE(line, nullptr);
        // The line's place is derived from the layout and not fixed: a last crate at z 4 would put
        // it at 5.5.
        EXPECT_FLOAT_EQ(line->transform().position().z, furthest + 1.5f);

        BlendShapeCompleteUI& screen = win();
        EXPECT_EQ(game->levelIndex, 5) << "a challenge level never advances the main levels";
        EXPECT_TRUE(screen.exitButtonPanel->activeSelf());
        // After a won challenge level the player may go on or leave, but is not offered a replay.
        EXPECT_FALSE(screen.replayButton->sceneObject().activeSelf());
        EXPECT_EQ(screen.titleText->text(), "挑战完成!");
        EXPECT_EQ(
            screen.continueButton->sceneObject().getComponentInChildren<engine::Text>()->text(),
            "继续挑战");
        // One circle per level: the levels done green, this one turning green.
        std::vector<ProgressionCircle*> circles;
        TransformUtils::findAll<ProgressionCircle>(&screen.progressionPanel->transform(), circles,
                                                   5, false);
        ASSERT_EQ(circles.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            // At level 3, circles 0, 1 and 2 are green and 3, 4 and 5 are not. The level just won
            // is included although the count of completed levels is checked only after continuing.
            EXPECT_EQ(circles[i]->isGreen(), i < c.level) << "circle " << i;
        }
        screen.handleAdvanceLevelClick();
        world.frames(60);
        // The count equals the level just left, so the next pass expects an index one higher.
        // After the sixth there is no next crate level and the main level returns.
        EXPECT_EQ(challenges->numberOfCompletedCrateLevels, c.level);
        EXPECT_EQ(layout.get(), nullptr) << "the layout goes with its level";
    }
    EXPECT_EQ(loadedPack(), "");
    EXPECT_EQ(game->getLoadedLevel()->levelIndex, 5);
    EXPECT_EQ(game->levelIndex, 5);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 5);
    // The template's index has run one past the last level, which goes together with the challenge
    // being reported as finished.
    EXPECT_EQ(crate->levelIndex, 7);
    EXPECT_TRUE(challenges->isCrateChallengeFinished());
    EXPECT_EQ(prefs().getInt("numberOfCompletedCrateLevels", -1), 6);
    EXPECT_EQ(world.findObjectsOfType<Crate>().size(), 0u) << "no layout is left behind";
}

TEST_F(ChallengesTest, AFootThatIsNotHeldStepsOnTheCrateBelowIt) {
    startAt(3);
    load(challenges->getCrateChallengeLevel());
    CrateChallengeLevel* level = crateLevel();
    ASSERT_NE(level, nullptr);
    world.frames(5);
    // The test needs two different crates, so that a foot over one can be checked without the
    // other already being marked.
    ASSERT_GE(level->allCrates.size(), 2u);
    Crate& first = *level->allCrates[0];
    Crate& second = *level->allCrates[1];
    EXPECT_FALSE(first.hasBeenSteppedOn);
    // The foot held by a finger passes over a crate without stepping on it.
    IKGuidePoint& foot = *level->rightFoot;
    // The touch state is set by hand and fixedUpdate() is called directly. No world frame runs in
    // between, so neither input nor animation can move the foot away from where the test puts it.
    foot.isTouchDown = true;
    // At 0.5 above the crate the foot is well within reach, so the touch is the only thing that
    // keeps the crate from counting as stepped on.
    foot.controlPoint->setPosition(second.transform().position() + engine::Vec3(0, 0.5f, 0));
    level->fixedUpdate();
    EXPECT_FALSE(second.hasBeenSteppedOn);
    foot.isTouchDown = false;
    // 1.4 lies just inside the height limit of 1.5 and the 1.6 used next lies just outside, so the
    // two cases enclose the limit from both sides.
    foot.controlPoint->setPosition(first.transform().position() + engine::Vec3(0, 1.4f, 0));
    level->fixedUpdate();
    EXPECT_TRUE(first.hasBeenSteppedOn);
    foot.controlPoint->setPosition(second.transform().position() + engine::Vec3(0, 1.6f, 0));
    level->fixedUpdate();
    EXPECT_FALSE(second.hasBeenSteppedOn) << "beyond 1.5 above the crate";
}

TEST_F(ChallengesTest, LeavingAWonCrateLevelByTheExitStillCountsIt) {
    startAt(4);
    challenges->handleClaimedCrateChallenge();
    load(challenges->getCrateChallengeLevel());
    BlendShapeCompleteUI& screen = win();
    ASSERT_TRUE(screen.exitButtonPanel->activeSelf());
    screen.handleExitClick();
    // A second click while the exit is already under way must not count the level again: the count
    // below is 1, not 2.
    screen.handleExitClick();
    world.frames(60);
    EXPECT_EQ(loadedPack(), "");
    EXPECT_EQ(game->getLoadedLevel()->levelIndex, 4);
    EXPECT_EQ(challenges->numberOfCompletedCrateLevels, 1);
    // With one level completed the choice moves to level 2, just as it does when the player
    // continues instead of leaving.
    EXPECT_EQ(challenges->getCrateChallengeLevel()->levelIndex, 2);
    EXPECT_EQ(prefs().getInt("numberOfCompletedCrateLevels", -1), 1);

    // A lost challenge level left from the game-over screen counts nothing.
    load(challenges->getCrateChallengeLevel());
    // Fails the level through the level itself, so the game-over screen comes up by the normal
    // path. The count of 1 from the win above must be left as it was.
    game->getLoadedLevel()->finishLevelWithFailure();
    world.frames(2);
    auto* over = dynamic_cast<BlendShapeGameOverUI*>(game->getUi());
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->exitButtonPanel->activeSelf());
    over->handleExitClick();
    world.frames(60);
    EXPECT_EQ(challenges->numberOfCompletedCrateLevels, 1);
}

TEST_F(ChallengesTest, TheSquidLevelsTakeTurnsUntilBothAreDone) {
    startAt(6);
    Level* first = challenges->getSquidChallengeLevel();
    ASSERT_NE(first, nullptr);
    // Unlike the crate challenge, which reuses one template, the squid challenge has a template
    // for each level, with fixed indexes 1 and 2.
    EXPECT_EQ(first->levelIndex, 1);
    load(first);
    EXPECT_EQ(loadedPack(), "Squid");
    BlendShapeCompleteUI& screen = win();
    std::vector<ProgressionCircle*> circles;
    TransformUtils::findAll<ProgressionCircle>(&screen.progressionPanel->transform(), circles, 5,
                                               false);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_TRUE(circles[0]->isGreen());
    EXPECT_FALSE(circles[1]->isGreen());
    EXPECT_TRUE(screen.exitButtonPanel->activeSelf());
    screen.handleAdvanceLevelClick();
    world.frames(60);
    // Completed once: the other squid level loads, and the choice points at it too.
    EXPECT_EQ(loadedPack(), "Squid");
    EXPECT_EQ(game->getLoadedLevel()->levelIndex, 2);
    EXPECT_EQ(challenges->getSquidChallengeLevel()->levelIndex, 2);
    winAndContinue();
    EXPECT_TRUE(challenges->isSquidChallengeFinished());
    EXPECT_EQ(loadedPack(), "");
    EXPECT_EQ(game->levelIndex, 6);
    EXPECT_EQ(prefs().getInt("numberOfCompletedSquidLevels", -1), 2);

    // Played again after the series is over: the choice wraps to the first, and the circles
    // stay away (there is no third).
    Level* again = challenges->getSquidChallengeLevel();
    // With both levels completed the count of 2 leads back to the first template, so the finished
    // series stays playable.
    EXPECT_EQ(again, first);
    load(again);
    BlendShapeCompleteUI& later = win();
    EXPECT_FALSE(later.progressionPanel->sceneObject().activeSelf());
    // The vector still holds the two circles of the first screen, so it is emptied for the last
    // check to speak of the second screen alone.
    circles.clear();
    TransformUtils::findAll<ProgressionCircle>(&later.progressionPanel->transform(), circles, 5,
                                               true);
    EXPECT_TRUE(circles.empty());
    EXPECT_EQ(later.titleText->text(), "挑战完成!");
}

TEST_F(ChallengesTest, MainLevel18OffersTheLockedCrateChallenge) {
    startAt(18);
    EXPECT_EQ(game->getLoadedLevel()->name(), "Level 018 Crate Warm-up(Clone)");
    SpecialLevelAdUI& offer = makeTemplate<SpecialLevelAdUI>("Offer");
    game->specialLevelAdUI = &offer;
    // The focus is set to the other challenge beforehand, so that finding the crate in focus
    // afterwards proves that the offer changed it.
    challenges->setChallengeTypeInFocus(Challenge::Squid);
    winAndContinue();
    auto* shown = dynamic_cast<SpecialLevelAdUI*>(game->getUi());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->levelPackSelection, UIStore::LevelPackSelection::Challenges);
    EXPECT_EQ(challenges->challengeTypeInFocus(), Challenge::Crate);
    EXPECT_TRUE(challenges->exclamationMark);
    // The offer stands in place of the next level: main level 19 is already the current index but
    // is not loaded while the offer shows.
    EXPECT_EQ(game->getLoadedLevel(), nullptr);
    EXPECT_EQ(game->levelIndex, 19);
}

TEST_F(ChallengesTest, MainLevel18GoesOnWhenTheCrateIsUnlockedOrThereIsNoOffer) {
    for (bool unlocked : {false, true}) {  // the same world: the unlock stays stored
        // The locked round has to come first. startAt() rewrites only the level index and the
        // first-launch preference, so an unlock stored by one round would carry over into the
        // next.
        SCOPED_TRACE(unlocked);
        startAt(18);
        if (unlocked) {
            challenges->handleClaimedCrateChallenge();
            // An offer screen is supplied here so that only the unlock can be the reason for not
            // showing it.
            game->specialLevelAdUI = &makeTemplate<SpecialLevelAdUI>("Offer");
        } else {
            game->specialLevelAdUI.reset();  // no offer screen to show
        }
        winAndContinue();
        EXPECT_EQ(dynamic_cast<SpecialLevelAdUI*>(game->getUi()), nullptr);
        ASSERT_NE(game->getLoadedLevel(), nullptr);
        EXPECT_EQ(loadedPack(), "");
        EXPECT_EQ(game->levelIndex, 19);
        // A locked crate is marked even when no offer screen exists. The mark from the first round
        // cannot leak into the second, because it is not stored and the scene is loaded afresh.
        EXPECT_EQ(challenges->exclamationMark, !unlocked);
    }
}

/// Where the squid advertiser acts.
struct SquidAdvertCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* channel;
    // The advertiser's own setting. The stored flag in squidEarly matters only when this is true:
    // with both false the squid is still advertised on "vivo".
    bool onlyIfSquidEarly;
    bool squidEarly;
    bool advertised;
};

class SquidAdvertTest : public ChallengesTest,
                        public ::testing::WithParamInterface<SquidAdvertCase> {};

TEST_P(SquidAdvertTest, MarksTheSquidAdvertisedOnlyWhereAllowed) {
    const SquidAdvertCase& c = GetParam();
    prefs().setInt("abSquidEarlyConfigKey", c.squidEarly ? 1 : 0);
    // Level 18 advertising the squid challenge instead.
    auto& advertiser = *world.service<engine::AssetLibrary>()
                            .loadTemplate("levels/level-018")
                            .getComponent<AdvertiseChallengeAtCompletion>();
    // The template is changed before startAt() clones it, so the loaded level 18 carries these
    // settings. Changing it after the load would leave the running level as it was.
    advertiser.challengeType = Challenge::Squid;
    advertiser.advertiseOnlyIfSquidEarlyFeature = c.onlyIfSquidEarly;
    startAt(18, c.channel);
    Level& level = *game->getLoadedLevel();
    // Whether the level will intercept its completion is already settled once it has loaded,
    // before it is won.
    EXPECT_EQ(static_cast<bool>(level.willInterceptCompletion), c.advertised);
    winAndContinue();
    EXPECT_EQ(challenges->wasSquidChallengeAdvertised, c.advertised);
    EXPECT_EQ(prefs().getInt("squidChallengeAdvertised", 0), c.advertised ? 1 : 0);
    // Where nothing is advertised the focus stays on the crate, which is what a fresh manager
    // starts with.
    EXPECT_EQ(challenges->challengeTypeInFocus(),
              c.advertised ? Challenge::Squid : Challenge::Crate);
    EXPECT_EQ(loadedPack(), "");  // the main levels go on either way
    EXPECT_EQ(game->levelIndex, 19);
    EXPECT_FALSE(challenges->exclamationMark);

    // Once advertised (or never allowed), level 18 goes on by itself.
    load(advertiser.sceneObject().getComponent<Level>());
    EXPECT_FALSE(static_cast<bool>(game->getLoadedLevel()->willInterceptCompletion));
}

// The first two cases differ only in the channel and the last two only in the stored flag, so each
// pair isolates one condition.
INSTANTIATE_TEST_SUITE_P(
    Cases, SquidAdvertTest,
    ::testing::Values(SquidAdvertCase{"OtherChannel", "vivo", false, false, true},
                      SquidAdvertCase{"NeverOnHuawei", "huawei", false, false, false},
                      SquidAdvertCase{"SquidEarlyOnly", "vivo", true, true, true},
                      SquidAdvertCase{"SquidEarlyOff", "vivo", true, false, false}),
    [](const ::testing::TestParamInfo<SquidAdvertCase>& info) {
        return std::string(info.param.name);
    });

/// The store (the stand-in template) opened on the challenges tab, selected as the store's
/// opening does.
class ChallengesTabTest : public ChallengesTest {
protected:
    ChallengesPanel& openTab(bool autoClaim = false) {
        auto* store = dynamic_cast<UIStore*>(game->showStoreUi());
        if (!store) {
            throw std::logic_error("no store");
        }
        // The selection and the automatic claim are set before any frame runs, because the store
        // acts on them when it starts.
        store->levelPackSelection = UIStore::LevelPackSelection::Challenges;
        store->autoClickClaimButtonOnStart = autoClaim;
        world.frames(2);
        auto* panel = dynamic_cast<ChallengesPanel*>(store->challengesPanel.get());
        if (!panel) {
            throw std::logic_error("no challenges tab");
        }
        panel->setStorePanelActive(true);
        return *panel;
    }
    // A null component counts as not shown, so false does not tell a hidden button from an absent
    // one. Only the object's own active flag is read, not those of its parents.
    static bool shown(const engine::Component* component) {
        return component && component->sceneObject().activeSelf();
    }
};

TEST_F(ChallengesTabTest, ClaimingTheCrateByTheVideoUnlocksAndPlaysIt) {
    startAt(8);
    ChallengesPanel& tab = openTab();
    UIStore& store = *tab.uiStore;
    EXPECT_EQ(store.title->text(), "牛奶箱挑战");
    EXPECT_TRUE(shown(tab.claimButton.get()));
    EXPECT_FALSE(shown(tab.playButton.get()));
    EXPECT_FALSE(shown(tab.squidChallengeButton.get())) << "not advertised yet";
    // The challenge in focus is drawn at one and a half times its size; here that is the crate, as
    // the squid has not been advertised.
    EXPECT_FLOAT_EQ(tab.crateChallengeButton->transform().localScale().x, 1.5f);
    EXPECT_TRUE(shown(tab.crateChallengeButton->availableImage.get()));
    EXPECT_EQ(tab.claimButtonText->text(), "解锁挑战");
    EXPECT_FALSE(tab.LockTip->activeSelf());

    // One click leads through the whole chain: the video opens, its reward stores the unlock, and
    // the crate level loads with the main level index untouched.
    tab.claimButton->onClick().invoke();
    world.frames(60);
    EXPECT_THAT(openedAds(), ::testing::Contains("buff_mfzs"));
    EXPECT_TRUE(challenges->crateChallengeUnlocked);
    EXPECT_EQ(prefs().getInt("crateChallengeUnlocked", 0), 1);
    EXPECT_EQ(loadedPack(), "Crate");
    EXPECT_EQ(game->levelIndex, 8);
}

TEST_F(ChallengesTabTest, TheOffersAutomaticClaimUnlocksWithoutASecondVideo) {
    startAt(8);
    ChallengesPanel& tab = openTab(true);
    // The request is used up by the first start, so it cannot claim again later. The disabled
    // button keeps the player from claiming by hand while the automatic claim is running.
    EXPECT_FALSE(tab.uiStore->autoClickClaimButtonOnStart);
    EXPECT_FALSE(tab.claimButton->isInteractable());
    world.frames(60);
    EXPECT_THAT(openedAds(), ::testing::Not(::testing::Contains("buff_mfzs")));
    EXPECT_TRUE(challenges->crateChallengeUnlocked);
    EXPECT_EQ(loadedPack(), "Crate");
}

TEST_F(ChallengesTabTest, OnHuaweiWithoutTheVideoTheLockTipShowsInsteadOfTheClaim) {
    startAt(8, "huawei", false);
    ChallengesPanel& tab = openTab();
    EXPECT_TRUE(tab.LockTip->activeSelf());
    EXPECT_FALSE(shown(tab.claimButton.get()));
}

TEST_F(ChallengesTabTest, AnUnlockedCrateIsPlayedAndAFinishedOneTicked) {
    startAt(8);
    challenges->handleClaimedCrateChallenge();
    // Set directly instead of playing six levels. The tick depends on this count, while the play
    // button depends on the unlock, so a finished challenge shows both.
    challenges->numberOfCompletedCrateLevels = 6;
    ChallengesPanel& tab = openTab();
    EXPECT_FALSE(shown(tab.claimButton.get()));
    EXPECT_TRUE(shown(tab.playButton.get()));
    EXPECT_TRUE(shown(tab.crateChallengeButton->checkmarkImage.get()));
    tab.crateChallengeButton->button->onClick().invoke();  // in focus and unlocked: play
    world.frames(60);
    EXPECT_EQ(loadedPack(), "Crate");
}

TEST_F(ChallengesTabTest, AnAdvertisedSquidIsFocusedThenPlayedFromItsButton) {
    startAt(8);
    challenges->handleAdvertisedSquidChallenge();
    ChallengesPanel& tab = openTab();
    ASSERT_TRUE(shown(tab.squidChallengeButton.get()));
    // The first click only brings the squid into focus and loads nothing; the same button clicked
    // again plays it. No claim is offered, and playing is what unlocks it.
    tab.squidChallengeButton->button->onClick().invoke();
    EXPECT_EQ(challenges->challengeTypeInFocus(), Challenge::Squid);
    EXPECT_FALSE(shown(tab.claimButton.get()));
    EXPECT_EQ(loadedPack(), "none");
    tab.squidChallengeButton->button->onClick().invoke();
    world.frames(60);
    EXPECT_TRUE(challenges->squidChallengeUnlocked);
    EXPECT_EQ(loadedPack(), "Squid");
    EXPECT_EQ(game->getLoadedLevel()->levelIndex, 1);
}

TEST_F(ChallengesTabTest, FromMainLevel18TheCrateChallengeRunsAndTheMainLevelsResume) {
    // The offer screen's claim opens the store on the tab with the automatic claim.
    startAt(18);
    winAndContinue();
    ASSERT_EQ(game->levelIndex, 19);
    // Takes the place of the claim on the offer screen, which would open the store with the same
    // two settings.
    openTab(true);
    world.frames(60);
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        // Checked before each win, so a series that ends early stops the test here instead of
        // winning main levels by mistake.
        ASSERT_EQ(loadedPack(), "Crate");
        winAndContinue();
    }
    EXPECT_EQ(loadedPack(), "");
    EXPECT_EQ(game->levelIndex, 19);
}

TEST_F(ChallengesTest, RestartingAChallengeLevelPlaysTheSameLevelAgainWithoutCountingIt) {
    startAt(5);
    for (Level* prefab :
         {challenges->getCrateChallengeLevel(), challenges->getSquidChallengeLevel()}) {
        SCOPED_TRACE(prefab->name());
        load(prefab);
        Level* before = game->getLoadedLevel();
        game->handleRestartGame(true, true);
        world.frames(60);
        ASSERT_NE(game->getLoadedLevel(), nullptr);
        // The old pointer is only compared, never followed, since the restart has replaced the
        // level it pointed to.
        EXPECT_NE(game->getLoadedLevel(), before);  // a new instance of the same template
        EXPECT_EQ(game->getLoadedLevel()->name(), prefab->name() + "(Clone)");
    }
    EXPECT_EQ(challenges->numberOfCompletedCrateLevels, 0);
    EXPECT_EQ(challenges->numberOfCompletedSquidLevels, 0);
    EXPECT_EQ(game->levelIndex, 5);
}

TEST_F(ChallengesTest, TheChallengesStateSurvivesARestart) {
    startAt(9);
    challenges->handleClaimedCrateChallenge();
    challenges->handleAdvertisedSquidChallenge();
    load(challenges->getCrateChallengeLevel());
    winAndContinue();
    winAndContinue();
    // The mark is set just before the restart, so that its absence afterwards shows it was dropped
    // and not merely never set.
    challenges->addExclamationMark();

    world.service<engine::AssetLibrary>().loadScene("Game");  // the game starts again
    ChallengesLevelPackManager* again = ChallengesLevelPackManager::Instance.get();
    // A different manager proves that the values below come from the preferences and not from the
    // object that was played with.
    ASSERT_NE(again, challenges);
    EXPECT_EQ(again->numberOfCompletedCrateLevels, 2);
    EXPECT_TRUE(again->crateChallengeUnlocked);
    EXPECT_TRUE(again->wasSquidChallengeAdvertised);
    // Being advertised and being unlocked are stored apart: the squid was only advertised here.
    EXPECT_FALSE(again->squidChallengeUnlocked);
    EXPECT_EQ(again->numberOfCompletedSquidLevels, 0);
    EXPECT_FALSE(again->exclamationMark) << "the mark is not kept";
    EXPECT_EQ(again->getCrateChallengeLevel()->levelIndex, 3);
}

TEST_F(ChallengesTest, ADamagedStoredCountReadsAsNoneCompleted) {
    // Stored before startAt(), because the manager reads the count while the scene loads. The
    // negative value is replaced by 0 and reported, and the choice starts at level 1.
    prefs().setInt("numberOfCompletedCrateLevels", -4);
    startAt(2);
    EXPECT_EQ(challenges->numberOfCompletedCrateLevels, 0);
    EXPECT_EQ(challenges->getCrateChallengeLevel()->levelIndex, 1);
    EXPECT_THAT(log.texts(engine::LogLevel::Error),
                ::testing::Contains(::testing::HasSubstr("numberOfCompletedCrateLevels is -4")));
}

// The counts come from a static function, so no scene or fixture is needed.
TEST(ChallengeCounts, EachChallengeHasItsLevels) {
    EXPECT_EQ(ChallengesLevelPackManager::getNumberOfAvailableLevels(Challenge::Crate), 6);
    EXPECT_EQ(ChallengesLevelPackManager::getNumberOfAvailableLevels(Challenge::Squid), 2);
}

}  // namespace
}  // namespace posegame::testing
