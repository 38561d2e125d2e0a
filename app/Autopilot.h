#pragma once
// posegame play: a player for the headless game. It poses the characters of each level with
// scripted touches at the handles' screen positions, judging each move only by what a player
// sees (where the handles are and what the progress bar shows), presses the complete screen's
// continue button (or the multiplier's claim when the bar shows) and the game-over screen's
// retry button, and prints one line per event of the level flow, the coins granted and the
// balance included. On the first gameplay screen it also presses skip and restart once
// (accepting the ad offer where one opens), so the run shows the channel's ad placements. In a
// dialogue it taps the reply that does not fail the level once the choice buttons show. On a
// love-story level's meta screen it buys the items it can afford and plays (or leaves by the
// exit when the story does not start); on a main level it taps the story button while the
// love story has its mark. On a pack's offer screen it claims (else plays, else says no
// thanks); on the VIP reward screen it claims the reward when it can, else says no thanks; in
// the store it claims, else plays (on the challenges tab until the challenge is over), else
// closes. A finger that lifts over a screen's button slides off it instead of pressing it. A
// component on its own scene root; its routine runs in the update phase. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace posegame {
class BlendShapeLevel;
class CutScene;
class GuideCutScene;
class GuidePoint;
class Level;
class MetaCanvas;
class SpeechCutScene;
class UIManager;
}  // namespace posegame

namespace app {

class Autopilot : public engine::Behaviour {
public:
    struct Options {
        /// Main levels to complete before stopping (each one up to the next level's load); 0:
        /// as many as the level list in force holds, so that each is played once. Levels of
        /// packs, challenges and rewards met on the way are played too but not counted.
        int levels = 0;
        /// Orders the handles and the directions tried.
        uint32_t seed = 1;
        /// Seconds a level, or a screen that replaced the level, may take before the run
        /// gives up.
        float secondsPerLevel = 180;
        /// When set, a picture of the main camera and the screens is saved here for every
        /// solved step ("level-001-step-1.png"...).
        std::optional<std::filesystem::path> shotsFolder;
    };
    enum class Outcome { Playing, Done, Failed };

    Options options;

    void start() override;
    /// Watches the game and prints what changed.
    void update() override;

    Outcome outcome() const { return outcome_; }
    /// Main levels completed so far (pack, challenge and reward levels are not counted).
    int completedLevels() const { return completedLevels_; }

private:
    engine::Routine playLevels();
    engine::Routine poseStep(engine::Ref<posegame::GuideCutScene> step);
    engine::Routine nudgeHandle(engine::Ref<posegame::GuidePoint> handle,
                                engine::Ref<posegame::GuideCutScene> step);
    engine::Routine moveFinger(engine::Vec2 to, int frames);
    engine::Routine tapContinue(engine::Ref<posegame::UIManager> screen);
    engine::Routine tapRetry(engine::Ref<posegame::UIManager> screen);
    /// Taps the first button under `screen` whose name contains `name` (any button without
    /// one) after the screen faded in; false when there is none.
    engine::Routine tapButton(engine::Ref<posegame::UIManager> screen, std::string name);
    void watchCoins();
    /// Taps the choice button whose reply does not fail the level.
    engine::Routine answerDialogue(engine::Ref<posegame::SpeechCutScene> dialogue);
    /// A finger down and up at the centre of `button`'s rectangle.
    engine::Routine tap(engine::Ref<engine::Button> button);
    /// The pack offer: claim when shown, else play, else no thanks; a tap that leads nowhere
    /// (no reward came) is followed by the next choice.
    engine::Routine answerPackOffer(engine::Ref<posegame::UIManager> screen);
    /// The store's selected tab: claim when shown and active, else play, else close (only
    /// close when it shows a challenge that is over).
    engine::Routine answerStore(engine::Ref<posegame::UIManager> screen);
    /// The store shows its challenges tab and the challenge in focus is over.
    bool isChallengeOverInStore(engine::Ref<posegame::UIManager> screen) const;
    /// After the screen faded in, taps the first of `names` that is a shown, interactable
    /// button under `screen`, then waits half a second; each name tried is removed from
    /// `names` (all of them when none is shown).
    engine::Routine tapFirstShown(engine::Ref<posegame::UIManager> screen,
                                  std::vector<std::string>& names);
    /// Skip, then restart, on the gameplay screen; the ad offer accepted if it opens.
    engine::Routine tryAdButtons(engine::Ref<posegame::UIManager> screen);
    /// The love story's meta screen shown over its level, or nullptr.
    posegame::MetaCanvas* shownMetaCanvas() const;
    /// Buys the items it can, then plays; when the story does not start, leaves by the exit.
    engine::Routine playMetaScreen(engine::Ref<posegame::MetaCanvas> meta);
    /// Taps the purchase button of each tile that shows its item buyable with coins.
    engine::Routine buyAffordableItems(engine::Ref<posegame::MetaCanvas> meta);
    /// On a main level the in-level story button shows and the balance covers the next item
    /// the story sells, at a balance the story was not opened with before.
    bool storyCalls(posegame::UIManager* screen) const;
    engine::Routine tapStoryButton(engine::Ref<posegame::UIManager> screen);
    /// The VIP reward screen: claim when it shows, else no thanks once it shows (a boosted
    /// screen may move on by itself first).
    engine::Routine answerVipScreen(engine::Ref<posegame::UIManager> screen);
    /// The active, interactable button named `name` under `root`, or nullptr.
    static engine::Button* activeButton(engine::SceneObject& root, std::string_view name);
    /// Presses the button under the object named `name` of `root`; false when there is none.
    /// A player accepts the publisher's ad offer wherever it opens.
    void acceptAdOffer();
    bool pressButton(engine::SceneObject& root, std::string_view name);

    void watchLevel();
    void watchStep(posegame::BlendShapeLevel& level);
    void watchScreen();
    void saveStepShot(int step);
    void finish(Outcome outcome);

    /// What the progress bar shows for the current step (1 when nothing is shown).
    float shownProgress(const posegame::GuideCutScene& step) const;
    /// The handle's place on the screen, in pixels.
    engine::Vec2 screenPositionOf(const posegame::GuidePoint& handle) const;
    bool isVisible(const posegame::GuidePoint& handle) const;
    /// An interactable button takes a touch at `point`: a finger lifted there would press it.
    bool isOverButton(engine::Vec2 point) const;
    void touch(engine::InputEventKind kind, engine::Vec2 position);
    double now() const;

    std::mt19937 random_;
    Outcome outcome_ = Outcome::Playing;
    int completedLevels_ = 0;
    engine::Ref<posegame::Level> level_;
    double levelStartTime_ = 0;
    double levelStartRealTime_ = 0;
    int levelStartFrame_ = 0;
    /// The level number as the level loaded (the complete screen advances it).
    int levelNumber_ = 0;
    /// "level N" for a main level, "<pack> level N" for a pack's level.
    std::string levelLabel_;
    engine::Ref<posegame::CutScene> step_;
    double stepStartTime_ = 0;
    int stepStartFrame_ = 0;
    int stepsSolvedInLevel_ = 0;  // numbers the pictures of --shots
    engine::Ref<posegame::UIManager> screen_;
    /// Real time at which screen_ became the current screen.
    double screenShownRealTime_ = 0;
    engine::Ref<posegame::UIManager> tappedScreen_;
    bool awaitingNextLevel_ = false;
    bool triedAdButtons_ = false;
    engine::Ref<posegame::MetaCanvas> playedMeta_;
    /// The balance when the story button was last tapped (-1: never).
    int storyTapBalance_ = -1;
    engine::Vec2 finger_{0};
    int balance_ = -1;
    bool tapFound_ = false;
    /// The last nudge bettered nothing (a local best, such as a limb behind an obstacle): the
    /// next one first kicks its handle away in a random direction.
    bool kickNext_ = false;
};

}  // namespace app
