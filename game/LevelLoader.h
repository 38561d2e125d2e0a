#pragma once
// The controller's levels: which level list is in force (GameManager::levels and its A, B and
// black lists), loading a level from a template or adopting one that stands in the scene,
// unloading it, and the routines that replace the loaded level. The loaded level reports its
// outcome to the controller while it is loaded. Owned by GameManager; main thread.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

namespace posegame {

class GameManager;
class InputManager;
class Level;
struct LevelOutcome;
class LevelDefinitionList;
class LevelProgress;
class ScreenNavigator;
class ZORAManager;

class LevelLoader {
public:
    LevelLoader(GameManager& game, LevelProgress& progress, ScreenNavigator& screens)
        : game_(game), progress_(progress), screens_(screens) {}

    /// Picks levelsA and levelsB by FeatureFlags.compatibilityVersion (0 and 1: the older
    /// lists; otherwise they stay as configured).
    void chooseCompatibilityLists();
    /// Re-chooses the list in force: B or A by the flag abLevelOrder, blackLevels while the
    /// publisher's level switch is off; a newly chosen list is initialised.
    void refreshLevels();
    /// Initialises the list in force (dropping the templates marked ObjectionableContent while
    /// the controller hides such content) and takes its level count as maxLevelIndex.
    void initializeLevels();

    /// Loads `optionalLevelPrefab`, else level `optionalLevelIndex` (when >= 0), else the
    /// current level number; a missing level falls back to level 1. Throws std::logic_error
    /// while a level is loaded and std::runtime_error when even level 1 is missing.
    void load(Level* optionalLevelPrefab, int optionalLevelIndex);
    void unload();
    /// Makes `loaded`, a level already in the scene, the loaded level: hands it what it reads
    /// from the controller and listens to how it ends.
    void adopt(Level& loaded);

    // Destroy the current screen, unload, wait one frame, load the template or list position.
    engine::Routine reload(engine::Ref<Level> optionalLevelPrefab);
    engine::Routine reload(int optionalLevelIndex);
    /// The same for level number `index`, which is persisted once it has loaded.
    engine::Routine reloadAt(int index);

    /// The template the loaded level was made from; nullptr for an adopted level.
    Level* loadedTemplate() const { return loadedTemplate_.get(); }

private:
    /// Removes the marked templates from the built list and renumbers the rest; a list of
    /// marked templates only is kept whole (logged).
    static void dropObjectionableContent(LevelDefinitionList& list);
    Level* chooseTemplate(Level* optionalLevelPrefab, int optionalLevelIndex) const;
    /// Logs the missing level number and loads level 1 in its place; throws when it was 1.
    void fallBackToLevelOne();
    /// Makes `prefab`'s instance the loaded level; false when it demanded to be skipped
    /// (asked only with `mayBeSkipped`) and the next level number is on its way.
    bool instantiate(Level& prefab, bool mayBeSkipped);
    void skipLoaded();
    static void copyFromTemplate(const Level& prefab, Level& instance);
    void showLevelScreen();
    void beginReload();
    void passOn(const LevelOutcome& outcome);
    /// The level's touch reader pauses while a publisher panel covers the game.
    static void followPublisherPanels(InputManager& input, ZORAManager* adapter);

    GameManager& game_;
    LevelProgress& progress_;
    ScreenNavigator& screens_;
    /// The loaded level's outcome listener; ends with the level.
    engine::Connection levelOutcome_;
    engine::Ref<Level> loadedTemplate_;
};

}  // namespace posegame
