#pragma once
// What screens ask of the game's controller: the player's level, the loaded level and the
// navigation their buttons trigger. The controller derives from it and hands itself to every
// screen it creates (UIManager::game), so a screen never looks the controller up. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <functional>
#include <string>

namespace posegame {

class Level;
class LevelDefinitionList;
class UIGameplay;
class UIManager;

class GameFlow : public engine::Behaviour {
public:
    /// The controller of `world`'s scene (the first active one), or nullptr. For scene
    /// components that are not inside a screen (pack managers, level components).
    static GameFlow* of(const engine::World& world) { return world.findObjectOfType<GameFlow>(); }
    /// A restart interceptor for a level template (Level::willInterceptRestart): the same
    /// template again, through a transition, on the controller of `owner`'s world. It does
    /// nothing once the owner or the template is gone.
    static std::function<void()> replayOnRestart(engine::Component& owner, Level& levelTemplate);

    /// The player's 1-based level number.
    virtual int getLevelIndex() const = 0;
    /// Failures of the current level number since it was first loaded.
    virtual int getNumberOfLevelFailsInARow() const = 0;
    virtual const std::string& getGameName() const = 0;
    /// The loaded level, or nullptr.
    virtual Level* getLoadedLevel() const = 0;
    /// The level list in force, or nullptr.
    virtual LevelDefinitionList* getLevels() const = 0;
    /// `level` belongs to the love-story pack (false for nullptr or without that pack).
    virtual bool isLoveStoryLevel(const Level* level) const = 0;
    /// The cross-promotion panel the level-complete screen hides, or nullptr.
    virtual engine::SceneObject* getCrossPromo() const = 0;
    /// The level number was stepped back since it last advanced (a replay).
    virtual bool wasLevelIndexDecremented() const = 0;
    virtual void setRequireAdWhenNavigatingToNextLevel(bool required) = 0;
    /// The next level change should be preceded by an advertisement.
    virtual bool getRequireAdWhenNavigatingToNextLevel() const = 0;
    /// Content marked objectionable is to be hidden (marked templates are dropped from the
    /// level lists, the pole-dancing pack offers nothing).
    virtual bool shouldHideObjectionableContent() const = 0;
    /// The loaded level's pack name, "" without a level.
    virtual std::string getSpecialLevelPackName() const = 0;

    /// Level number + 1, persisted; false (nothing changes) while a special level is loaded.
    virtual bool incrementLevelIndex() = 0;
    /// Level number - 1, persisted at the next load; false while a special level is loaded.
    virtual bool decrementLevelIndex() = 0;
    /// Sends the level-skipped event, nothing else.
    virtual void handleLevelSkipped() = 0;
    /// Hides the current screen and loads the current level number (or the given template).
    virtual void transitionToNextLevel(bool shouldTransition, bool showAd,
                                       Level* optionalLevelPrefab) = 0;

    /// The level number from which the in-level screen offers the store (VIP) button.
    virtual int getIndexToStartShowingStoreButton() const = 0;
    /// The VIP reward track's current reward index; 0 without a track.
    virtual int getCurrentRewardIndex() const = 0;

    virtual void handleLevelStarted() = 0;
    virtual void handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex,
                                    bool allowShowingRewadUi, bool showAd) = 0;
    virtual void handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd) = 0;
    virtual void handleResetGame() = 0;
    /// Hides the current screen and makes a new in-level screen current.
    virtual UIGameplay* showGameplayUi() = 0;
    virtual void showProductionDebugConsole() = 0;
    /// Hides the current screen, unloads the level and makes the store current; nullptr
    /// without its template.
    virtual UIManager* showStoreUi() = 0;
    /// The same for the VIP reward screen.
    virtual UIManager* showRewardUi() = 0;
    /// The same for the special-pack offer screen.
    virtual UIManager* showSpecialLevelPackAdUi() = 0;
    /// Opens the love-story pack's latest level (nothing without the pack).
    virtual void loadLatestStoryLevel() = 0;
    // Developer navigation of the in-level screen.
    virtual void loadNextLevel() = 0;
    virtual void loadPrevLevel() = 0;
};

}  // namespace posegame
