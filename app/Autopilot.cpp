/*
 * Plays the game without a person by running two activities side by side. Each frame, update()
 * compares cached pointers and the coin balance with the game's current state, reports the
 * differences and decides when the run ends. Meanwhile the playLevels() routine picks one thing to
 * do at a time, poses a step or answers a screen, and waits for that to end before looking again.
 * They share members: awaitingNextLevel_ passes from a tap to the level watcher, balance_ from the
 * coin watcher to the story check, and finger_ and tapFound_ carry results between nested
 * routines. Once finish() has set an outcome, the routines stop and update() returns at once.
 */
#include "app/Autopilot.h"

#include "engine/core/World.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageError.h"
#include "engine/image/RenderRequests.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/GameManager.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/dialogue/SpeechCutScene.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "gameplay/progress/ProgressManager.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/rewards/VIPRewardUI.h"
#include "meta/screens/BlendShapeCompleteUI.h"
#include "meta/screens/BlendShapeGameOverUI.h"
#include "meta/screens/CurrencyMultiplier.h"
#include "meta/store/ChallengesPanel.h"
#include "meta/store/UIStore.h"
#include "meta/store/UIStorePanel.h"
#include "meta/story/ItemUI.h"
#include "meta/story/MetaCanvas.h"
#include "publisher/adapter/AdPanel.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/screens/UIComplete.h"
#include "shell/screens/UIGameplay.h"

#include <fmt/format.h>

#include <array>
#include <iostream>
#include <vector>

namespace app {

namespace {

/// The story's buttons offer it only after this main level.
constexpr int kLastLevelBeforeStory = 10;

using engine::Vec2;

/// Finger steps tried on the screen, in pixels, from coarse to fine.
constexpr std::array<float, 5> kStepSizes = {72, 36, 18, 9, 4};
/// Moves that do not lower the progress by this much do not count as better.
constexpr float kImprovement = 0.002f;
/// Below this the player is satisfied with a handle and lets go.
constexpr float kSatisfied = 0.05f;
/// Rounds of moves with one step size before a finer one is taken.
constexpr int kMovesPerStepSize = 24;
/// Frames a finger rests after landing, so that only the nearest handle keeps it.
constexpr int kSettleFrames = 3;
/// Pixels of the kick out of a local best, and the frames it takes.
constexpr float kKickSize = 160;
constexpr int kKickFrames = 6;

// Diagonals use 0.707, about 1/√2, so every direction is close to unit length and a step covers
// the same distance whichever way it goes: 72 px diagonally is about 51 px on each axis. There are
// eight entries, which the arrays in nudgeHandle() rely on.
const std::array<Vec2, 8> kDirections = {Vec2{1, 0},
                                         Vec2{-1, 0},
                                         Vec2{0, 1},
                                         Vec2{0, -1},
                                         Vec2{0.707f, 0.707f},
                                         Vec2{-0.707f, 0.707f},
                                         Vec2{0.707f, -0.707f},
                                         Vec2{-0.707f, -0.707f}};

// Null while no GameManager exists, so most callers test the result before using it.
posegame::GameManager* game() {
    return posegame::GameManager::Instance.get();
}

// Null when there is no manager, no loaded level, or a level of another type. Callers ask again
// rather than keep the pointer across waits, because the level can be replaced while a routine is
// suspended.
posegame::BlendShapeLevel* playableLevel() {
    posegame::GameManager* controller = game();
    return controller ? dynamic_cast<posegame::BlendShapeLevel*>(controller->getLoadedLevel())
                      : nullptr;
}

/// The handle is still on the screen and its step still going on.
bool stillPosing(const engine::Ref<posegame::GuidePoint>& handle,
                 const engine::Ref<posegame::GuideCutScene>& step) {
    // Both are tested again after each wait, since a move may solve the step and so disable or
    // remove what the routine was working on.
    return handle && handle->isActiveAndEnabled() && step && step->isActiveAndEnabled();
}

// std::endl flushes, so each event is visible as it happens even when the output goes to a pipe.
void say(const std::string& line) {
    std::cout << "play: " << line << std::endl;
}

}  // namespace

// Seeding comes before the routine starts because all shuffles and kick directions draw from this
// one generator; a given seed therefore yields the same sequence of draws.
void Autopilot::start() {
    random_.seed(options.seed);
    startRoutine(playLevels());
}

// Game time, used for the reported durations. The give-up limits use unscaledTime() instead.
double Autopilot::now() const {
    return time().time();
}

// Ends the run from either side: the watchers in update() or a routine that found no way on. The
// outcome is what keeps update() from doing further work in later frames.
void Autopilot::finish(Outcome outcome) {
    outcome_ = outcome;
    stopAllRoutines();
}

void Autopilot::update() {
    if (outcome_ != Outcome::Playing) {
        return;
    }
    // The level is watched before the screen, so that when both change in one frame, the
    // completion message uses the label and start times of the level now loaded.
    watchLevel();
    watchScreen();
    watchCoins();
    acceptAdOffer();
    // Real seconds: a panel that stops game time must not stop the clock that gives up.
    if (level_ && time().unscaledTime() - levelStartRealTime_ > options.secondsPerLevel) {
        // This only selects the wording. A solved level that never leads on fails the run just as
        // an unsolved one does.
        bool solved = level_->isFinished();
        say(fmt::format("level {} {} within {:.0f} s: giving up", game()->levelIndex,
                        solved ? "did not lead on to the next level" : "was not solved",
                        options.secondsPerLevel));
        finish(Outcome::Failed);
    }
    // A screen that replaced the level (the store, an offer) and never leads anywhere.
    if (!level_ && screen_ &&
        time().unscaledTime() - screenShownRealTime_ > options.secondsPerLevel) {
        say(fmt::format("the {} screen led nowhere within {:.0f} s: giving up", screen_->typeName(),
                        options.secondsPerLevel));
        finish(Outcome::Failed);
    }
}

// Detects a load by comparing object pointers, not level numbers, so a level loaded again as a new
// object also counts as new and gets fresh clocks and counters.
void Autopilot::watchLevel() {
    posegame::GameManager* controller = game();
    posegame::Level* loaded = controller ? controller->getLoadedLevel() : nullptr;
    if (loaded != level_.get()) {
        level_ = loaded;
        // Forgetting the step here keeps watchStep() from reporting the old level's last step as
        // solved merely because the level was replaced, for instance after a retry.
        step_.reset();
        stepsSolvedInLevel_ = 0;
        if (!loaded) {
            return;
        }
        // The level list's size can only be read once a manager exists, so 0 is resolved at the
        // first load. The lower bound of 1 makes an empty list still ask for one level.
        if (options.levels == 0) {
            options.levels = std::max(1, controller->getMaxLevelIndex());
        }
        // Set by tapContinue(). A load that did not follow a complete screen, such as the first
        // one, skips the test below.
        if (awaitingNextLevel_) {
            awaitingNextLevel_ = false;
            say(fmt::format("next level: {}", controller->levelIndex));
            // Completion is counted when the complete screen appears, but the run ends only here,
            // at the following load. With levels = 2, the second complete screen raises the count
            // to 2 and the run is done when the next level has loaded.
            if (completedLevels_ >= options.levels) {
                finish(Outcome::Done);
                return;
            }
        }
        levelStartTime_ = now();
        // Kept next to the game time because the limit in update() must go on counting when game
        // time is stopped.
        levelStartRealTime_ = time().unscaledTime();
        levelStartFrame_ = time().frameCount();
        levelNumber_ = controller->levelIndex;
        // A pack level is named by its pack and its place there; the main level number
        // stays where it was.
        levelLabel_ =
            loaded->isSpecialLevel
                ? fmt::format("{} level {}", loaded->specialLevelPackName, loaded->levelIndex)
                : fmt::format("level {}", levelNumber_);
        auto* playable = dynamic_cast<posegame::BlendShapeLevel*>(loaded);
        say(fmt::format(
            "{} loaded: {}{}", levelLabel_, loaded->name(),
            playable && !playable->title.empty() ? " \"" + playable->title + "\"" : ""));
    }
    // Runs on every frame, not just at a load, because steps change while the level stays the
    // same. Levels of other types have no steps to watch.
    if (auto* playable = dynamic_cast<posegame::BlendShapeLevel*>(loaded)) {
        watchStep(*playable);
    }
}

// Infers a solved step from the level moving on: when the current cut scene differs from the
// remembered one and that one was a GuideCutScene, it is reported as solved. Other cut scenes pass
// without a message.
void Autopilot::watchStep(posegame::BlendShapeLevel& level) {
    posegame::CutScene* current = level.currentCutScene.get();
    if (current == step_.get()) {
        return;
    }
    if (auto* solved = dynamic_cast<posegame::GuideCutScene*>(step_.get())) {
        say(fmt::format("step \"{}\" solved after {} frames ({:.2f} s)", solved->name(),
                        time().frameCount() - stepStartFrame_, now() - stepStartTime_));
        // The counter rises even when no picture is saved, and it starts again at 0 with each
        // level, so the first solved step is number 1.
        saveStepShot(++stepsSolvedInLevel_);
    }
    step_ = current;
    stepStartTime_ = now();
    stepStartFrame_ = time().frameCount();
}

// Does nothing without a folder, a manager or a main camera. Otherwise it renders at half the
// screen's width and height: a 1080 by 1920 screen gives a 540 by 960 picture. Level 7, step 2 is
// stored as "level-007-step-2.png".
void Autopilot::saveStepShot(int step) {
    posegame::GameManager* controller = game();
    engine::Camera* camera = engine::Camera::main(world());
    if (!options.shotsFolder || !controller || !camera) {
        return;
    }
    std::filesystem::path file =
        *options.shotsFolder / fmt::format("level-{:03}-step-{}.png", controller->levelIndex, step);
    const engine::Screen& screen = world().screen();
    try {
        engine::ImageCodec::writeFile(
            engine::renderToImage(world(), *camera, screen.width() / 2, screen.height() / 2), file,
            {engine::PngCompression::Fast});
        say("picture saved: " + file.string());
    } catch (const engine::ImageError& error) {
        engine::Log::error(error.what());
    }
}

// Acts only in the frame where the current screen changes, which is what makes each complete
// screen count once however long it stays up.
void Autopilot::watchScreen() {
    posegame::GameManager* controller = game();
    posegame::UIManager* current = controller ? controller->getUi() : nullptr;
    if (current == screen_.get()) {
        return;
    }
    screen_ = current;
    screenShownRealTime_ = time().unscaledTime();
    if (dynamic_cast<posegame::UIComplete*>(current)) {
        // Levels from packs are reported below but not counted, so they do not use up the number
        // of levels asked for.
        if (level_ && !level_->isSpecialLevel) {
            ++completedLevels_;
        }
        say(fmt::format("{} complete after {} frames ({:.2f} s)", levelLabel_,
                        time().frameCount() - levelStartFrame_, now() - levelStartTime_));
    } else if (dynamic_cast<posegame::BlendShapeGameOverUI*>(current)) {
        say(fmt::format("{} failed after {:.2f} s: game over", levelLabel_,
                        now() - levelStartTime_));
    }
}

// Each pass waits a frame, then takes the first matching case and starts over, so the order of the
// cases is their priority and the state is read afresh after each action. Result screens and
// offers come before the gameplay cases. The leading wait also guarantees that a pass with nothing
// to do gives the frame back instead of spinning.
engine::Routine Autopilot::playLevels() {
    while (true) {
        co_await engine::nextFrame();
        posegame::GameManager* controller = game();
        posegame::UIManager* screen = controller ? controller->getUi() : nullptr;
        // tappedScreen_ holds the last screen answered and is set before the wait, so one
        // appearance is answered once. The screen often stays current for some frames after its
        // button was tapped and would otherwise be tapped again.
        if (dynamic_cast<posegame::UIComplete*>(screen) && tappedScreen_ != screen) {
            tappedScreen_ = screen;
            co_await tapContinue(screen);
            continue;
        }
        if (dynamic_cast<posegame::BlendShapeGameOverUI*>(screen) && tappedScreen_ != screen) {
            tappedScreen_ = screen;
            co_await tapRetry(screen);
            continue;
        }
        if (dynamic_cast<posegame::SpecialLevelAdUI*>(screen) && tappedScreen_ != screen) {
            tappedScreen_ = screen;
            co_await answerPackOffer(screen);
            continue;
        }
        if (dynamic_cast<posegame::VIPRewardUI*>(screen) && tappedScreen_ != screen) {
            tappedScreen_ = screen;
            co_await answerVipScreen(screen);
            continue;
        }
        if (dynamic_cast<posegame::UIStore*>(screen) && tappedScreen_ != screen) {
            tappedScreen_ = screen;
            co_await answerStore(screen);
            continue;
        }
        // The flag is set for the whole run, not per level, so the skip and restart buttons are
        // tried on the first gameplay screen only.
        if (dynamic_cast<posegame::UIGameplay*>(screen) && !triedAdButtons_) {
            triedAdButtons_ = true;
            co_await tryAdButtons(screen);
            continue;
        }
        posegame::MetaCanvas* meta = shownMetaCanvas();
        // Remembers the canvas object, so the same meta screen is not played twice in a row, while
        // a new canvas is.
        if (meta && playedMeta_ != meta && dynamic_cast<posegame::UIGameplay*>(screen)) {
            playedMeta_ = meta;
            co_await playMetaScreen(meta);
            continue;
        }
        if (storyCalls(screen)) {
            // Stored before tapping, so storyCalls() stays false until the balance changes.
            // Without it, returning from the story with the same coins would open it again at
            // once.
            storyTapBalance_ = balance_;
            co_await tapStoryButton(screen);
            continue;
        }
        posegame::BlendShapeLevel* level = playableLevel();
        auto* step =
            level ? dynamic_cast<posegame::GuideCutScene*>(level->currentCutScene.get()) : nullptr;
        auto* dialogue =
            level ? dynamic_cast<posegame::SpeechCutScene*>(level->currentCutScene.get()) : nullptr;
        engine::Canvas* choices = dialogue ? dialogue->buttonCanvas.get() : nullptr;
        // The choices are tested before posing. The current cut scene cannot serve both cases
        // unless it is of both types, so a dialogue normally leaves step null.
        if (choices && choices->sceneObject().activeInHierarchy() && !level->isFinished()) {
            co_await answerDialogue(dialogue);
            continue;
        }
        // Posing starts once the gameplay screen is up (the start screen has been tapped).
        if (step && step->isActiveAndEnabled() && !level->isFinished() &&
            dynamic_cast<posegame::UIGameplay*>(screen)) {
            co_await poseStep(step);
        }
    }
}

// Tells which handles a player could grab. The controlPoint test also upholds what
// screenPositionOf() needs, as that dereferences it unchecked.
bool Autopilot::isVisible(const posegame::GuidePoint& handle) const {
    return handle.isActiveAndEnabled() && handle.initialized && !handle.autocompleted &&
           !handle.hideGuidePointSprite && handle.controlPoint;
}

// Takes the graphic hit at the point and climbs its parents to the nearest Button, because the hit
// is often a label or icon inside the button. That nearest one decides: if it is not interactable
// the answer is false, even with another button further up.
bool Autopilot::isOverButton(engine::Vec2 point) const {
    engine::Graphic* hit = world().service<engine::UiEventSystem>().raycast(point);
    for (engine::Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent()) {
        if (auto* button = at->sceneObject().getComponent<engine::Button>()) {
            return button->isInteractable();
        }
    }
    return false;
}

// Makes one pass over the visible handles in random order. If the step is still going on
// afterwards, playLevels() calls this again, so handles that depend on each other get further
// turns in a new order until the step is solved or the time limit ends the run.
engine::Routine Autopilot::poseStep(engine::Ref<posegame::GuideCutScene> step) {
    posegame::BlendShapeLevel* level = playableLevel();
    if (!level) {
        co_return;
    }
    // A list of its own, so the passes below do not depend on the level's guidePoints staying
    // unchanged during the waits.
    std::vector<engine::Ref<posegame::GuidePoint>> handles;
    for (const auto& point : level->guidePoints) {
        if (point && isVisible(*point)) {
            handles.push_back(point);
        }
    }
    std::shuffle(handles.begin(), handles.end(), random_);
    for (const auto& handle : handles) {
        if (!step || !step->isActiveAndEnabled()) {
            co_return;
        }
        co_await nudgeHandle(handle, step);
    }
    // The goal may need a moment after the finger lifted.
    for (int frame = 0; frame < 30 && step && step->isActiveAndEnabled(); ++frame) {
        co_await engine::nextFrame();
    }
}

// A greedy search with one finger held down. For each step size it tries the directions in random
// order, keeps the first that lowers the progress enough and undoes the others; when no direction
// helps, it goes on to the next finer size. Lower progress is better here, with 0 as the goal.
engine::Routine Autopilot::nudgeHandle(engine::Ref<posegame::GuidePoint> handle,
                                       engine::Ref<posegame::GuideCutScene> step) {
    // Checked again although poseStep() filtered the handles, because nudging an earlier handle
    // may have ended the step or hidden this one.
    if (!stillPosing(handle, step) || !isVisible(*handle)) {
        co_return;
    }
    finger_ = screenPositionOf(*handle);
    touch(engine::InputEventKind::TouchDown, finger_);
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        co_await engine::nextFrame();
    }
    // The kick comes before best and start are measured, so the search is judged from the new
    // place and need not beat the value it was stuck at.
    if (kickNext_ && stillPosing(handle, step)) {
        // The generator yields 32-bit values and there are eight directions, so the remainder
        // favours none of them.
        const Vec2& direction = kDirections[random_() % kDirections.size()];
        co_await moveFinger(finger_ + direction * kKickSize, kKickFrames);
    }
    float best = stillPosing(handle, step) ? shownProgress(*step) : 0;
    const float start = best;
    // At most 24 rounds per size, each taking up to eight tries. Once best is under kSatisfied,
    // the condition also fails for all finer sizes, so the search ends there.
    for (float size : kStepSizes) {
        for (int round = 0;
             round < kMovesPerStepSize && stillPosing(handle, step) && best >= kSatisfied;
             ++round) {
            std::array<Vec2, 8> order = kDirections;
            std::shuffle(order.begin(), order.end(), random_);
            bool improved = false;
            for (Vec2 direction : order) {
                Vec2 handleBefore = screenPositionOf(*handle);
                co_await moveFinger(finger_ + direction * size, 2);
                // Leaves improved false, so the round loop ends too, and the handle is not read
                // again after it has gone.
                if (!stillPosing(handle, step)) {
                    break;
                }
                float progress = shownProgress(*step);
                // The margin filters out noise: from a best of 0.500, a reading of 0.499 is undone
                // while 0.497 is kept. When a move is kept, the finger stays where it is and the
                // next round starts from there.
                if (progress < best - kImprovement) {
                    best = progress;
                    improved = true;
                    break;
                }
                // Back by as much as the handle moved: a handle that refused the move (a
                // ragdoll limb against an obstacle) is not dragged away by the way back.
                co_await moveFinger(finger_ + (handleBefore - screenPositionOf(*handle)), 2);
            }
            if (!improved) {
                break;
            }
        }
    }
    kickNext_ = stillPosing(handle, step) && best >= start - kImprovement;
    // A handle beneath a screen's button: the finger slides off rather than pressing it.
    touch(isOverButton(finger_) ? engine::InputEventKind::TouchCancel
                                : engine::InputEventKind::TouchUp,
          finger_);
    // Gives the release a few frames to take effect before another handle is touched.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        co_await engine::nextFrame();
    }
}

// Moves in equal parts, one per frame: from x = 100 to 172 in two frames it passes 136. finger_ is
// updated on the way, so it matches the last touch sent even if the move is cut short. With the
// extra frame at the end, a two-frame move takes three.
engine::Routine Autopilot::moveFinger(engine::Vec2 to, int frames) {
    Vec2 from = finger_;
    for (int frame = 1; frame <= frames; ++frame) {
        finger_ = from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
        touch(engine::InputEventKind::TouchMove, finger_);
        co_await engine::nextFrame();
    }
    // One more frame: the pose is solved after the frame that moved the handle. A goal that
    // measures at the end of a frame in which it was asked (a line to cross) is asked in it,
    // so that the next look at the progress shows the move.
    posegame::BlendShapeLevel* level = playableLevel();
    if (auto* step = level ? dynamic_cast<posegame::GuideCutScene*>(level->currentCutScene.get())
                           : nullptr) {
        // Called for its effect on the goal; the value is not needed here.
        shownProgress(*step);
    }
    co_await engine::nextFrame();
}

engine::Routine Autopilot::tapContinue(engine::Ref<posegame::UIManager> screen) {
    auto* complete = dynamic_cast<posegame::BlendShapeCompleteUI*>(screen.get());
    posegame::CurrencyMultiplier* bar = complete ? complete->currencyMultiplier.get() : nullptr;
    bool multiplied = bar && bar->isActiveAndEnabled();
    // Set before the tap, because the next level may load while the tap is still waiting for its
    // frames, and watchLevel() must already know that it is expected.
    awaitingNextLevel_ = true;
    co_await tapButton(screen, multiplied ? "Claim Button" : "Continue");
    // A routine hands back no value, so tapButton() leaves its result in tapFound_, which has to
    // be read before another tapButton() resets it.
    if (!tapFound_) {
        say("the complete screen has no button to continue with");
        finish(Outcome::Failed);
    } else if (multiplied && bar) {
        say(fmt::format("multiplier chosen: x{}", bar->getCurrentMultiplier()));
    } else {
        say("multiplier chosen: none");
    }
}

engine::Routine Autopilot::tapRetry(engine::Ref<posegame::UIManager> screen) {
    co_await tapButton(screen, "Retry");
    if (!tapFound_) {
        say("the game-over screen has no button to retry with");
        finish(Outcome::Failed);
    }
}

engine::Routine Autopilot::tapButton(engine::Ref<posegame::UIManager> screen, std::string name) {
    tapFound_ = false;
    // The screen fades in first, as it would for a player.
    for (int frame = 0; frame < 60; ++frame) {
        co_await engine::nextFrame();
    }
    if (!screen) {
        co_return;
    }
    engine::Button* button = nullptr;
    for (engine::Button* candidate :
         screen->sceneObject().getComponentsInChildren<engine::Button>()) {
        // The first active button is the fallback, and any later one whose name contains the text
        // replaces it. Among "Home", "Continue" and "Share", asking for "Continue" picks the
        // second, while asking for "Retry" picks "Home". With several matches the last one is
        // tapped.
        if (candidate->isActiveAndEnabled() &&
            (!button || candidate->name().find(name) != std::string::npos)) {
            button = candidate;
        }
    }
    engine::RectTransform* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        co_return;
    }
    tapFound_ = true;
    say(fmt::format("tapping \"{}\" on the {} screen", button->name(), screen->typeName()));
    co_await tap(button);
}

// Ends because tapFirstShown() removes the names it tried. With claim hidden and play shown, the
// first call drops both and taps play; if the screen is still there, the second call has only no
// thanks left.
engine::Routine Autopilot::answerPackOffer(engine::Ref<posegame::UIManager> screen) {
    std::vector<std::string> choices = {"Claim Button", "Play Button", "No Thanks Button"};
    while (screen && !screen->isHiding() && !choices.empty()) {
        co_await tapFirstShown(screen, choices);
    }
}

engine::Routine Autopilot::answerStore(engine::Ref<posegame::UIManager> screen) {
    std::vector<std::string> choices = {"Claim Button", "Play Button", "Close Button"};
    if (isChallengeOverInStore(screen)) {
        choices = {"Close Button"};  // a player does not play a finished challenge again
    }
    while (screen && !screen->isHiding() && !choices.empty()) {
        co_await tapFirstShown(screen, choices);
    }
}

// False unless the store's challenges tab is the active one, so other tabs keep their full list of
// choices. Any focus other than Crate is answered by the squid challenge's state.
bool Autopilot::isChallengeOverInStore(engine::Ref<posegame::UIManager> screen) const {
    auto* store = dynamic_cast<posegame::UIStore*>(screen.get());
    posegame::UIStorePanel* tab = store ? store->challengesPanel.get() : nullptr;
    const posegame::ChallengesLevelPackManager* challenges =
        posegame::ChallengesLevelPackManager::Instance.get();
    if (!tab || !tab->isActiveAndEnabled() || !challenges) {
        return false;
    }
    return challenges->challengeTypeInFocus() == posegame::ChallengesPanel::ChallengeType::Crate
               ? challenges->isCrateChallengeFinished()
               : challenges->isSquidChallengeFinished();
}

engine::Routine Autopilot::tapFirstShown(engine::Ref<posegame::UIManager> screen,
                                         std::vector<std::string>& names) {
    for (int frame = 0; frame < 60; ++frame) {
        co_await engine::nextFrame();
    }
    engine::Button* chosen = nullptr;
    // A name is removed whether or not its button was found, so repeated calls work down the list
    // and never tap the same choice twice.
    while (screen && !screen->isHiding() && !names.empty() && !chosen) {
        chosen = activeButton(screen->sceneObject(), names.front());
        names.erase(names.begin());
    }
    if (!chosen || !screen || screen->isHiding()) {
        co_return;
    }
    say(fmt::format("tapping \"{}\" on the {} screen", chosen->name(), screen->typeName()));
    co_await tap(chosen);
    for (int frame = 0; frame < 30; ++frame) {
        co_await engine::nextFrame();
    }
}

// Compares the whole name, unlike tapButton(), and has no fallback: a missing button means trying
// the next choice rather than pressing something else.
engine::Button* Autopilot::activeButton(engine::SceneObject& root, std::string_view name) {
    for (engine::Button* candidate : root.getComponentsInChildren<engine::Button>()) {
        if (candidate->name() == name && candidate->isInteractable()) {
            return candidate;
        }
    }
    return nullptr;
}

engine::Routine Autopilot::answerVipScreen(engine::Ref<posegame::UIManager> screen) {
    // The screen fades in and ignores taps at first, as it would for a player.
    for (int frame = 0; frame < 60; ++frame) {
        co_await engine::nextFrame();
    }
    // Claim is looked for once, after the fade. If it is absent, the loop below watches for the
    // refusal button for up to 300 frames, and stops early when the game moves to another screen.
    if (engine::Button* claim =
            screen ? activeButton(screen->sceneObject(), "Claim Button") : nullptr) {
        say("tapping \"Claim Button\" on the VIPRewardUI screen");
        co_await tap(claim);
        co_return;
    }
    // No thanks shows after two or three seconds; a boosted screen may move on by itself.
    for (int frame = 0; frame < 300 && screen && game()->getUi() == screen.get(); ++frame) {
        if (engine::Button* noThanks = activeButton(screen->sceneObject(), "No Thanks Button")) {
            say("tapping \"No Thanks Button\" on the VIPRewardUI screen");
            co_await tap(noThanks);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine Autopilot::answerDialogue(engine::Ref<posegame::SpeechCutScene> dialogue) {
    // A player reads both replies first.
    for (int frame = 0; frame < 45; ++frame) {
        co_await engine::nextFrame();
    }
    if (!dialogue) {
        co_return;
    }
    // Read only after the wait, so the answer belongs to the line shown at that moment.
    int line = dialogue->currentSpeechIndex;
    int choice = 0;
    for (int candidate : {0, 1}) {
        // herSpeechBubbles holds two replies per line, top then bottom: line index 3 uses entries
        // 6 and 7. If neither reply is present and harmless, choice stays 0 and the top button is
        // tapped.
        std::size_t index = static_cast<std::size_t>(2 * line + candidate);
        const posegame::SpeechBubble* reply = index < dialogue->herSpeechBubbles.size()
                                                  ? dialogue->herSpeechBubbles[index].get()
                                                  : nullptr;
        if (reply && !reply->failWhenSelected) {
            choice = candidate;
            break;
        }
    }
    engine::Ref<engine::Button> button =
        choice == 0 ? dialogue->topSelectionButton : dialogue->bottomSelectionButton;
    say(fmt::format("answering line {} with the {} reply", line + 1,
                    choice == 0 ? "top" : "bottom"));
    co_await tap(button);
}

// Goes through the input queue like a real touch, so whatever lies at that point receives it. Down
// and up are sent in different frames, and the last wait lets the release be handled before the
// caller looks at the result. A missing button or rectangle sends nothing.
engine::Routine Autopilot::tap(engine::Ref<engine::Button> button) {
    engine::RectTransform* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        co_return;
    }
    Vec2 point = rect->screenRect().center();
    touch(engine::InputEventKind::TouchDown, point);
    co_await engine::nextFrame();
    touch(engine::InputEventKind::TouchUp, point);
    co_await engine::nextFrame();
}

void Autopilot::watchCoins() {
    const posegame::CurrencyManager* coins = posegame::CurrencyManager::Instance.get();
    // -1 stands for a balance not known yet. The first real reading is therefore printed as a
    // balance, not a grant; a later change from 100 to 150 prints 50 granted.
    int balance = coins ? coins->getCurrencyCount() : -1;
    if (balance == balance_) {
        return;
    }
    if (balance_ < 0) {
        say(fmt::format("coin balance: {}", balance));
    } else {
        say(fmt::format("coins granted: {}, balance: {}", balance - balance_, balance));
    }
    balance_ = balance;
}

engine::Routine Autopilot::tryAdButtons(engine::Ref<posegame::UIManager> screen) {
    for (int frame = 0; frame < 40; ++frame) {
        co_await engine::nextFrame();
    }
    if (screen && pressButton(screen->sceneObject(), "Skip Button")) {
        co_await engine::nextFrame();
        for (int frame = 0; frame < 30; ++frame) {
            co_await engine::nextFrame();
        }
    }
    // The current screen is fetched again, because skipping may have replaced the one passed in.
    posegame::GameManager* controller = game();
    posegame::UIManager* current = controller ? controller->getUi() : nullptr;
    if (!current || !pressButton(current->sceneObject(), "Restart Button")) {
        co_return;
    }
    for (int frame = 0; frame < 30; ++frame) {
        co_await engine::nextFrame();
    }
}

posegame::MetaCanvas* Autopilot::shownMetaCanvas() const {
    auto* meta = world().findObjectOfType<posegame::MetaCanvas>();
    return meta && meta->isActiveAndEnabled() ? meta : nullptr;
}

// Buys first, then plays, since a purchase may be what the story needs to start. Whether it
// started is judged by the canvas: if it is still active 90 frames after the tap, the routine
// leaves by the exit, and without a usable exit the run fails.
engine::Routine Autopilot::playMetaScreen(engine::Ref<posegame::MetaCanvas> meta) {
    // The player looks at the items first.
    for (int frame = 0; frame < 60; ++frame) {
        co_await engine::nextFrame();
    }
    co_await buyAffordableItems(meta);
    if (meta && meta->playButton && meta->playButton->isActiveAndEnabled()) {
        say("tapping \"Play Button\" on the story's meta screen");
        co_await tap(meta->playButton);
        for (int frame = 0; frame < 90; ++frame) {
            co_await engine::nextFrame();
        }
    }
    if (!meta || !meta->isActiveAndEnabled()) {
        co_return;
    }
    engine::Transform* exit = meta->transform().find("Exit Panel/Exit Button");
    engine::Button* button = exit ? exit->sceneObject().getComponent<engine::Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled()) {
        say("the story did not start and its meta screen has no exit");
        finish(Outcome::Failed);
        co_return;
    }
    say("the story did not start: tapping \"Exit Button\" on its meta screen");
    co_await tap(button);
}

engine::Routine Autopilot::buyAffordableItems(engine::Ref<posegame::MetaCanvas> meta) {
    // A copy of the list, so the loop can go on if the canvas disappears during the waits between
    // purchases.
    std::vector<engine::Ref<posegame::ItemUI>> tiles = meta ? meta->itemuis : decltype(tiles){};
    for (const engine::Ref<posegame::ItemUI>& tile : tiles) {
        engine::SceneObject* buyable = tile ? tile->itemAvailableWithCoin.get() : nullptr;
        engine::Transform* at = tile ? tile->transform().find("Purchase Button") : nullptr;
        // Affordability is read from what the tile shows, at that tile's turn, so the effect of
        // earlier purchases on the display is taken into account.
        if (!buyable || !buyable->activeInHierarchy() || !at) {
            continue;
        }
        say(fmt::format("buying \"{}\" on the story's meta screen",
                        tile->itemModel->itemDisplayName));
        co_await tap(engine::Ref<engine::Button>(at->sceneObject().getComponent<engine::Button>()));
        for (int frame = 0; frame < 20; ++frame) {
            co_await engine::nextFrame();
        }
    }
}

bool Autopilot::storyCalls(posegame::UIManager* screen) const {
    const posegame::LoveStoryLevelPackManager* story =
        posegame::LoveStoryLevelPackManager::Instance.get();
    posegame::GameManager* controller = game();
    posegame::Level* loaded = controller ? controller->getLoadedLevel() : nullptr;
    auto* hud = screen
                    ? screen->sceneObject().getComponentInChildren<posegame::BlendShapeGameplayUI>()
                    : nullptr;
    // The story opens after the tenth main level, as its buttons offer it.
    if (!story || !loaded || loaded->isSpecialLevel || loaded->isFinished() ||
        controller->levelIndex <= kLastLevelBeforeStory || balance_ == storyTapBalance_ || !hud ||
        !hud->storyButton || !hud->storyButton->isActiveAndEnabled()) {
        return false;
    }
    // The next item sold for coins (an item of a rewarded placement is not bought).
    for (const auto& item : story->items) {
        // Only the first unbought coin item decides. If it costs 300 and the balance is 250, the
        // answer is false even when a later item costs 100.
        if (item && !item->DidPurchaseItem && !item->isRv) {
            return balance_ >= item->ItemPrice();
        }
    }
    return false;
}

engine::Routine Autopilot::tapStoryButton(engine::Ref<posegame::UIManager> screen) {
    for (int frame = 0; frame < 30; ++frame) {
        co_await engine::nextFrame();
    }
    // The button is looked up again after the wait, as the screen may have gone or changed since
    // storyCalls() saw it.
    auto* hud = screen
                    ? screen->sceneObject().getComponentInChildren<posegame::BlendShapeGameplayUI>()
                    : nullptr;
    if (!hud || !hud->storyButton) {
        co_return;
    }
    say("the next story item is affordable: tapping \"Story Button\"");
    co_await tap(hud->storyButton);
}

// Called from update() rather than from the routine, so an offer is also accepted while the
// routine is waiting inside some other action.
void Autopilot::acceptAdOffer() {
    posegame::ZORAManager* adapter = posegame::ZORAManager::instance.get();
    posegame::AdPanel* panel = adapter ? adapter->adPanel.get() : nullptr;
    if (panel && adapter->IsAdPanelShow()) {
        say("the ad offer opened: accepting it");
        pressButton(panel->sceneObject(), "AgainButton");
    }
}

// Invokes the click handler directly instead of sending a touch, so it works without regard to
// what covers the button. The lookup goes through the transform's find(), not a search of all
// Button components as in activeButton().
bool Autopilot::pressButton(engine::SceneObject& root, std::string_view name) {
    engine::Transform* at = root.transform().find(name);
    engine::Button* button = at ? at->sceneObject().getComponent<engine::Button>() : nullptr;
    if (!button || !button->isInteractable()) {
        return false;
    }
    say(fmt::format("pressing \"{}\"", name));
    button->onClick().invoke();
    return true;
}

// Prefers the bar's own value, as that is what a player sees. Without a bar it uses the step's
// provider, limited to 0..1; without either it gives 1, where no move can count as better and the
// search soon gives up.
float Autopilot::shownProgress(const posegame::GuideCutScene& step) const {
    if (auto* bar = world().findObjectOfType<posegame::ProgressManager>()) {
        return bar->shownProgress();
    }
    posegame::ProgressProvider* provider = step.progressProvider.get();
    return provider ? std::clamp(provider->getProgress(), 0.0f, 1.0f) : 1.0f;
}

// Needs a handle with a controlPoint, which isVisible() checks. The conversion to Vec2 drops the
// depth, and without a main camera the result is the origin.
engine::Vec2 Autopilot::screenPositionOf(const posegame::GuidePoint& handle) const {
    engine::Camera* camera = engine::Camera::main(world());
    engine::Vec3 where = handle.controlPoint->position();
    return camera ? Vec2(camera->worldToScreenPoint(where)) : Vec2(0);
}

// All touches use finger id 0, so there is one finger at a time and each TouchDown must be closed
// by an up or cancel before the next.
void Autopilot::touch(engine::InputEventKind kind, engine::Vec2 position) {
    world().service<engine::Input>().queue(engine::InputEvent::touch(kind, 0, position));
}

}  // namespace app
