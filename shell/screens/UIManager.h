#pragma once
// Base of every screen of the game (start, gameplay, complete, game over, store...). The game's
// controller creates screens from templates, keeps one current screen and hides it with
// hideAndDestroy when it replaces it. A screen fades in when it starts; its navigation handlers,
// bound to the template's buttons, act once: on the first click, or, for those that wait for
// an ad or the ad-offer panel, on the first answer that grants them; a tap that gets no answer
// leaves every button working. A screen being hidden navigates no more. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
}

namespace posegame {

class GameFlow;
class ZORAManager;

class UIManager : public engine::Behaviour {
public:
    /// Seconds of the fade-out before a hidden screen is destroyed.
    static constexpr float kHideDuration = 0.4f;
    /// Seconds of the fade-in when a screen starts.
    static constexpr float kShowDuration = 0.5f;
    /// Game seconds after the start before a modal screen may be dismissed.
    static constexpr float kModalDismissDelay = 0.75f;
    /// The child image whose material fades to backgroundColor (within 5 levels).
    static constexpr std::string_view kBackgroundName = "Background";

    /// Navigation handlers act only while true; each clears it when it acts.
    bool inputEnabled = true;
    engine::Color backgroundColor;
    /// The "Background" child image, found when the screen starts; none without one.
    engine::Ref<engine::Image> bg;
    /// The controller that created the screen; its buttons navigate through it.
    engine::Ref<GameFlow> game;
    /// Game time (seconds) at which the screen started.
    float enabledTimestamp = 0;
    bool modalDismissed = false;

    /// Runs the screen's start routine.
    void start() override;

    // Navigation handlers bound to the templates' buttons.
    virtual void handleAdvanceLevelClick();
    virtual void handleRestartGameAfterFailureClick();
    virtual void handleRestartGameAfterSuccessClick();
    virtual void handleRestartGameDuringGameplayClick();
    void handleStartLevel();
    /// Asks for the rewarded skip placement (one request at a time); when it pays out the
    /// loaded level is skipped and a new gameplay screen shown. No pay-out changes nothing.
    void handleSkipClick();
    void handleResetGameClick();
    /// Hides the screen once more than 0.75 s of game time passed since it started.
    void dismissModal();

    /// Fades every graphic out over 0.4 s, then destroys the screen's object. A screen being
    /// hidden takes no further navigation.
    virtual void hideAndDestroy();
    /// Every graphic of the screen from alpha 0 to its own over `delay` seconds.
    void fadeInAllImages(float delay);
    /// The background to backgroundColor with alpha 0, and every graphic to alpha 0, over
    /// `delay` seconds.
    void fadeOutAllImages(float delay);
    /// Every graphic of an active object at or below `transform` to `targetAlpha` over
    /// `duration` (at once when 0); a negative target fades each in from 0 to its alpha.
    static void fadeAllImages(engine::Transform& transform, float targetAlpha, float duration);
    /// Waits `delay` seconds of game time and destroys the screen's object.
    engine::Routine DestroyWithDelay(float delay);

    /// The controller of the screen that `component` lies in (the nearest screen above it
    /// that has one), or nullptr.
    static GameFlow* gameFlowOf(const engine::Component& component);

    /// True from hideAndDestroy on.
    bool isHiding() const { return hiding_; }

    static void describe(engine::TypeBuilder<UIManager>& type);

protected:
    /// The start routine, run once when the screen first becomes active: timestamp, the
    /// background's fade to backgroundColor and the fade-in of every graphic.
    virtual engine::Routine startScreen();
    /// The controller that created the screen; logs an error and gives nullptr without one.
    GameFlow* gameFlow() const;
    /// An interstitial for the current level number, without callback.
    void showPlaque(ZORAManager* publisher, const std::string& title, bool isOppoAdPlaque) const;
    /// The publisher adapter is there and reports the oppo channel.
    static bool isOppoChannel(ZORAManager* publisher);

private:
    /// The controller while the screen takes navigation: input enabled and not hiding.
    GameFlow* navigation() const;
    /// Opens the ad-offer panel; `action` runs when the player accepts, unless this screen
    /// is gone, being hidden or has navigated by then. A declined panel changes nothing.
    /// False (nothing opened) while the panel is already open for an earlier tap.
    template <class Action>
    bool actAfterAdPanel(ZORAManager& publisher, Action action);
    static void onSkipRewarded(engine::Ref<UIManager> screen);

    bool hiding_ = false;
    /// A skip placement was requested and has not answered yet.
    bool skipPending_ = false;
};

}  // namespace posegame
