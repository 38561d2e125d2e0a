#pragma once
// The controller's screens: makes them from the controller's screen templates (each known by
// the name content gives its field), keeps the current screen (GameManager::ui) and replaces
// or hides it, runs the transitions behind reloads, and shows and hides the modal dialogs.
// Owned by GameManager; main thread.

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/GameManager.h"
#include "shell/screens/UIManager.h"

#include <string>
#include <string_view>

namespace posegame {

/// One of the controller's screen-template fields and the name content gives it.
template <class Screen>
struct ScreenTemplate {
    engine::Ref<Screen> GameManager::*field;
    std::string_view name;
};

class ScreenNavigator {
public:
    static constexpr ScreenTemplate<UIGameplay> gameplayScreen{&GameManager::gameplayUiPrefab,
                                                               "gameplayUiPrefab"};
    static constexpr ScreenTemplate<UIManager> gameOverScreen{&GameManager::gameOverUiPrefab,
                                                              "gameOverUiPrefab"};
    static constexpr ScreenTemplate<UIComplete> completeScreen{&GameManager::gameCompleteUiPrefab,
                                                               "gameCompleteUiPrefab"};
    static constexpr ScreenTemplate<UIStore> storeScreen{&GameManager::storeUiPrefab,
                                                         "storeUiPrefab"};
    static constexpr ScreenTemplate<VIPRewardUI> rewardScreen{&GameManager::rewardUiPrefab,
                                                              "rewardUiPrefab"};
    static constexpr ScreenTemplate<SpecialLevelAdUI> packOfferScreen{
        &GameManager::specialLevelAdUI, "specialLevelAdUI"};

    explicit ScreenNavigator(GameManager& game) : game_(game) {}

    /// A new screen from `screenTemplate`, handed the controller; it does not become current.
    template <class Screen>
    Screen& create(Screen& screenTemplate);
    /// Hides the current screen (it fades out, then destroys itself) and clears it.
    void hideCurrent();
    /// Destroys the current screen at once (no fade) and clears it.
    void destroyCurrent();
    /// Hides the current screen and makes a new one from `named` current. Without that
    /// template: logs what the player goes without (`withoutIt`) and gives nullptr.
    template <class Screen>
    Screen* replaceCurrent(const ScreenTemplate<Screen>& named, std::string_view withoutIt);
    /// The same, with the loaded level unloaded between the two. Without that template the
    /// level and the current screen stay (logged) and it gives nullptr.
    template <class Screen>
    Screen* replaceLevel(const ScreenTemplate<Screen>& named);

    /// Runs `routine` behind a new transition screen (in the template's colour, or `color`);
    /// without a transition template it starts on the controller.
    void transition(engine::Routine routine);
    void transition(engine::Routine routine, engine::Color color);
    /// The game's opening: a transition that starts fully in gameOpenTransitionColor.
    void openingTransition(engine::Routine routine);

    /// The network-required screen standing in the scene (depth 3), else a new one; it does
    /// not become the current screen.
    UIManager* showInternetRequired();
    /// Hides the modal dialog and shows a new one with the message; not the current screen.
    UIModalTextDialog* showModal(const std::string& title, const std::string& message,
                                 bool success);
    /// Hides the first modal dialog among the roots and their children that is not fading
    /// out already; with `id`, only when its modalId is `id`.
    void hideModal();
    void hideModal(const std::string& id);
    /// Opens the developer console when its template is set and DeveloperSettings allows it
    /// (logged when not); it does not become current.
    void showDebugConsole();

private:
    static constexpr ScreenTemplate<UITransition> transitionScreen{&GameManager::gameTransition,
                                                                   "gameTransition"};
    static constexpr ScreenTemplate<UIManager> internetRequiredScreen{
        &GameManager::internetRequiredUI, "internetRequiredUI"};
    static constexpr ScreenTemplate<UIModalTextDialog> modalScreen{&GameManager::modalTextDialogUI,
                                                                   "modalTextDialogUI"};

    /// The controller's template `named`; without it, logs what the player goes without
    /// (`withoutIt`) and gives nullptr.
    template <class Screen>
    Screen* lookUp(const ScreenTemplate<Screen>& named, std::string_view withoutIt) const;
    /// A new transition screen; without the template, starts `routine` on the controller and
    /// gives nullptr.
    UITransition* newTransition(engine::Routine& routine, std::string_view withoutIt);
    UIModalTextDialog* findActiveModal() const;
    static void reportMissing(std::string_view templateName, std::string_view withoutIt);

    GameManager& game_;
};

template <class Screen>
Screen& ScreenNavigator::create(Screen& screenTemplate) {
    Screen& screen = game_.world().service<engine::AssetLibrary>().instantiate(screenTemplate);
    screen.game = &game_;
    return screen;
}

template <class Screen>
Screen* ScreenNavigator::lookUp(const ScreenTemplate<Screen>& named,
                                std::string_view withoutIt) const {
    Screen* screenTemplate = (game_.*named.field).get();
    if (!screenTemplate) {
        reportMissing(named.name, withoutIt);
    }
    return screenTemplate;
}

template <class Screen>
Screen* ScreenNavigator::replaceCurrent(const ScreenTemplate<Screen>& named,
                                        std::string_view withoutIt) {
    hideCurrent();
    Screen* screenTemplate = lookUp(named, withoutIt);
    if (!screenTemplate) {
        return nullptr;
    }
    Screen& screen = create(*screenTemplate);
    game_.ui = &screen;
    return &screen;
}

template <class Screen>
Screen* ScreenNavigator::replaceLevel(const ScreenTemplate<Screen>& named) {
    if (!lookUp(named, "the level and the current screen stay")) {
        return nullptr;
    }
    hideCurrent();
    game_.unloadLevel();
    return replaceCurrent(named, "no screen is shown");
}

}  // namespace posegame
