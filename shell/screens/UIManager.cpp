/*
 * Common behaviour of the screens: fading in, passing button presses on to the game controller,
 * and fading out before destruction. Button handlers obtain the controller through navigation(),
 * which refuses while input is off or the screen is hiding, and they switch input off before
 * acting so that a second press has no effect. On the Oppo channel some restarts wait for an ad
 * panel, and a skip waits for a rewarded ad; their callbacks hold weak references and ask
 * navigation() again, because the screen may have changed or gone meanwhile.
 */
#include "shell/screens/UIManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kBackgroundSearchDepth = 5;
constexpr const char* kSecondColor = "_Color2";
constexpr const char* kSkipPlacement = "pass_mfzs";
constexpr int kLevelSearchDepth = 2;

}  // namespace

void UIManager::start() {
    // startScreen is virtual, so a subclass's override runs here, and the base version runs only
    // if that override calls it.
    startRoutine(startScreen());
}

engine::Routine UIManager::startScreen() {
    // dismissModal measures its delay from this moment.
    enabledTimestamp = static_cast<float>(time().time());
    bg = TransformUtils::find<engine::Image>(&transform(), kBackgroundName, kBackgroundSearchDepth);
    if (engine::Image* background = bg.get()) {
        std::shared_ptr<engine::Material> material = background->material();
        // Made transparent first so that the tween below has a fade from alpha 0 to 1 to play.
        material->setColor(engine::Material::kColor, backgroundColor.withAlpha(0));
        material->setColor(kSecondColor, backgroundColor.withAlpha(0));
        engine::tweens::materialColor(world().service<engine::TweenManager>(), *background,
                                      backgroundColor.withAlpha(1), kShowDuration);
    }
    fadeAllImages(transform(), -1, kShowDuration);
    co_return;
}

// Climbs from the component's own object to the root and returns the first controller found. A
// screen on the way that has no controller is passed over and the climb goes on.
GameFlow* UIManager::gameFlowOf(const engine::Component& component) {
    for (engine::SceneObject* at = &component.sceneObject(); at; at = at->parent()) {
        UIManager* screen = at->getComponent<UIManager>();
        if (GameFlow* flow = screen ? screen->game.get() : nullptr) {
            return flow;
        }
    }
    return nullptr;
}

GameFlow* UIManager::gameFlow() const {
    GameFlow* flow = game.get();
    if (!flow) {
        engine::Log::error("UIManager: the screen '" + name() +
                           "' has no game controller: its button does nothing");
    }
    return flow;
}

// A missing publisher counts as not being on this channel, so callers that get true may
// dereference the pointer.
bool UIManager::isOppoChannel(ZORAManager* publisher) {
    return publisher && publisher->GetOppoChannel();
}

void UIManager::showPlaque(ZORAManager* publisher, const std::string& title,
                           bool isOppoAdPlaque) const {
    GameFlow* flow = game.get();
    if (publisher && flow) {
        publisher->OnShowAdPlaque(title, flow->getLevelIndex(), isOppoAdPlaque, nullptr);
    }
}

GameFlow* UIManager::navigation() const {
    // The flags are tested first, so an ignored press does not log the missing-controller error;
    // that is logged only when the screen would otherwise act.
    return inputEnabled && !hiding_ ? gameFlow() : nullptr;
}

template <class Action>
bool UIManager::actAfterAdPanel(ZORAManager& publisher, Action action) {
    // With a panel already showing nothing is requested, and false tells the caller to leave out
    // its plaque as well.
    if (publisher.IsAdPanelShow()) {
        return false;
    }
    engine::Ref<UIManager> self(this);
    publisher.ShowAdPanel([self, action] {
        UIManager* screen = self.get();
        // Input stays enabled while the panel is open, so another button may have acted by now.
        // Asking navigation() again lets only the first action through.
        GameFlow* flow = screen ? screen->navigation() : nullptr;
        if (flow) {
            screen->inputEnabled = false;
            action(*flow);
        }
    });
    return true;
}

void UIManager::handleStartLevel() {
    if (GameFlow* game = navigation()) {
        inputEnabled = false;
        game->handleLevelStarted();
    }
}

void UIManager::handleAdvanceLevelClick() {
    if (GameFlow* game = navigation()) {
        inputEnabled = false;
        game->handleAdvanceLevel(true, true, true, true);
    }
}

void UIManager::handleRestartGameAfterFailureClick() {
    GameFlow* game = navigation();
    if (!game) {
        return;
    }
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // Without the flag, an ad is allowed from the second failure on: one failure gives false, two
    // give true.
    bool allowAd = (flags && flags->adAfterFail) || game->getNumberOfLevelFailsInARow() > 1;
    ZORAManager* publisher = ZORAManager::instance.get();
    if (isOppoChannel(publisher)) {
        // True means the panel was requested, not that the restart has happened; the action runs
        // later, from the panel's callback.
        if (actAfterAdPanel(*publisher,
                            [allowAd](GameFlow& g) { g.handleRestartGame(false, allowAd); })) {
            showPlaque(publisher, "restart_game", true);
        }
        return;
    }
    // Off this channel there is no panel to wait for, so input is switched off and the restart
    // follows in the same call.
    inputEnabled = false;
    showPlaque(publisher, "level_fail", false);
    game->handleRestartGame(false, allowAd);
}

void UIManager::handleRestartGameAfterSuccessClick() {
    if (GameFlow* game = navigation()) {
        inputEnabled = false;
        game->handleRestartGame(true, true);
    }
}

void UIManager::handleRestartGameDuringGameplayClick() {
    GameFlow* game = navigation();
    if (!game) {
        return;
    }
    ZORAManager* publisher = ZORAManager::instance.get();
    if (isOppoChannel(publisher)) {
        // Here the restart event is requested and the ad is not, the reverse of the failure
        // screen's first argument and independent of the failure count.
        if (actAfterAdPanel(*publisher, [](GameFlow& g) { g.handleRestartGame(true, false); })) {
            showPlaque(publisher, "restart_game", true);
        }
        return;
    }
    inputEnabled = false;
    game->handleRestartGame(true, false);
    showPlaque(publisher, "restart_game", false);
}

void UIManager::handleResetGameClick() {
    GameFlow* game = navigation();
    if (!game) {
        return;
    }
    ZORAManager* publisher = ZORAManager::instance.get();
    if (isOppoChannel(publisher)) {
        if (actAfterAdPanel(*publisher, [](GameFlow& g) { g.handleResetGame(); })) {
            showPlaque(publisher, "restart_game", true);
        }
        return;
    }
    inputEnabled = false;
    game->handleRestartGame(true, false);
    showPlaque(publisher, "restart_game", false);
}

void UIManager::handleSkipClick() {
    ZORAManager* publisher = ZORAManager::instance.get();
    // skipPending_ keeps a second press from requesting another ad while one is outstanding. It is
    // separate from inputEnabled, so the other buttons keep working if the ad brings no reward.
    if (!publisher || skipPending_ || !navigation()) {
        return;
    }
    skipPending_ = true;
    engine::Ref<UIManager> self(this);
    publisher->OnShowAd(
        kSkipPlacement, [self] { onSkipRewarded(self); },
        [self] {
            // This path only releases the pending flag, so the player can try the skip again.
            if (UIManager* screen = self.get()) {
                screen->skipPending_ = false;
            }
        });
}

void UIManager::onSkipRewarded(engine::Ref<UIManager> screen) {
    // Reported before the screen is checked, so an earned reward is counted even if the screen has
    // been destroyed in the meantime.
    ZORAManager::reportAdReward(kSkipPlacement);
    UIManager* self = screen.get();
    if (!self) {
        return;
    }
    self->skipPending_ = false;
    GameFlow* game = self->navigation();
    // The scene is searched only if navigation is still allowed. Without a level nothing is
    // skipped and input stays enabled.
    Level* level = game
                       ? TransformUtils::findInScene<Level>(self->world(), kLevelSearchDepth, false)
                       : nullptr;
    if (level) {
        self->inputEnabled = false;
        // The level handles the skip before a new in-level screen is requested, and that request
        // hides the current screen.
        level->handleSkip();
        game->showGameplayUi();
    }
}

void UIManager::dismissModal() {
    // Presses up to and including kModalDismissDelay seconds after the screen start are ignored,
    // and modalDismissed lets the hide begin only once.
    if (modalDismissed || time().time() - enabledTimestamp <= kModalDismissDelay) {
        return;
    }
    modalDismissed = true;
    hideAndDestroy();
}

void UIManager::hideAndDestroy() {
    // Set at once, so buttons stop navigating during the fade although the object still exists.
    // Fade and destruction share kHideDuration, which keeps the object alive for the length of the
    // fade.
    hiding_ = true;
    fadeOutAllImages(kHideDuration);
    startRoutine(DestroyWithDelay(kHideDuration));
}

void UIManager::fadeInAllImages(float delay) {
    fadeAllImages(transform(), -1, delay);
}

void UIManager::fadeOutAllImages(float delay) {
    // bg is empty when a subclass skipped the base start or no background was found; the graphics
    // are still faded below.
    if (engine::Image* background = bg.get()) {
        engine::tweens::materialColor(world().service<engine::TweenManager>(), *background,
                                      backgroundColor.withAlpha(0), delay);
    }
    fadeAllImages(transform(), 0, delay);
}

// Walks the whole subtree, node by node. A negative target means fade in from 0 to the alpha the
// graphic has now, so a graphic at 0.4 ends at 0.4 again. Otherwise the alpha moves to the target,
// or is set directly when the duration is not positive.
void UIManager::fadeAllImages(engine::Transform& transform, float targetAlpha, float duration) {
    engine::SceneObject& node = transform.sceneObject();
    engine::Graphic* graphic = node.getComponent<engine::Graphic>();
    if (graphic && node.activeInHierarchy() && node.world()) {
        auto& tweens = node.world()->service<engine::TweenManager>();
        if (targetAlpha < 0) {
            engine::tweens::fade(tweens, *graphic, 0, duration).from();
        } else if (duration > 0) {
            engine::tweens::fade(tweens, *graphic, targetAlpha, duration);
        } else {
            graphic->setAlpha(targetAlpha);
        }
    }
    // Children are visited even when this node has no graphic, since a plain container may hold
    // visible ones. Nodes inactive in the hierarchy are left as they are.
    for (const auto& child : node.children()) {
        fadeAllImages(child->transform(), targetAlpha, duration);
    }
}

engine::Routine UIManager::DestroyWithDelay(float delay) {
    // The wait belongs to a routine started on this screen, and the whole scene object is
    // destroyed afterwards, not just this component.
    co_await engine::seconds(delay);
    world().destroy(sceneObject());
}

void UIManager::describe(engine::TypeBuilder<UIManager>& type) {
    using U = UIManager;
    type.field("inputEnabled", &U::inputEnabled).field("backgroundColor", &U::backgroundColor);
    // These names are the strings by which the handlers can be found, so a renamed handler needs
    // its entry here checked too.
    type.method("handleStartLevel", &U::handleStartLevel)
        .method("handleAdvanceLevelClick", &U::handleAdvanceLevelClick)
        .method("handleRestartGameAfterFailureClick", &U::handleRestartGameAfterFailureClick)
        .method("handleRestartGameAfterSuccessClick", &U::handleRestartGameAfterSuccessClick)
        .method("handleRestartGameDuringGameplayClick", &U::handleRestartGameDuringGameplayClick)
        .method("handleSkipClick", &U::handleSkipClick)
        .method("handleResetGameClick", &U::handleResetGameClick)
        .method("dismissModal", &U::dismissModal)
        .method("hideAndDestroy", &U::hideAndDestroy);
}

}  // namespace posegame
