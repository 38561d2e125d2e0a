#pragma once
// What screens ask of the game's controller: the player's level, the loaded level and the
// navigation their buttons trigger. The controller derives from it and hands itself to every
// screen it creates (UIManager::game), so a screen never looks the controller up. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace posegame {

class Level;
class LevelDefinitionList;
class UIGameplay;

class GameFlow : public engine::Behaviour {
public:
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

    /// Level number + 1, persisted; false (nothing changes) while a special level is loaded.
    virtual bool incrementLevelIndex() = 0;
    /// Level number - 1, persisted at the next load; false while a special level is loaded.
    virtual bool decrementLevelIndex() = 0;
    /// Sends the level-skipped event, nothing else.
    virtual void handleLevelSkipped() = 0;
    /// Hides the current screen and loads the current level number (or the given template).
    virtual void transitionToNextLevel(bool shouldTransition, bool showAd,
                                       Level* optionalLevelPrefab) = 0;

    virtual void handleLevelStarted() = 0;
    virtual void handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex,
                                    bool allowShowingRewadUi, bool showAd) = 0;
    virtual void handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd) = 0;
    virtual void handleResetGame() = 0;
    /// Hides the current screen and makes a new in-level screen current.
    virtual UIGameplay* showGameplayUi() = 0;
    virtual void showProductionDebugConsole() = 0;
};

}  // namespace posegame
