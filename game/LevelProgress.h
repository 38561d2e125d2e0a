#pragma once
// The player's place in the level sequence, kept in the controller's fields (the level number,
// the last loaded one, the failures in a row, the decrement mark): the stored "LevelIndex", the
// first-launch move of an older build's player, the rules for stepping the number and the
// failure count. Owned by GameManager; main thread.

namespace posegame {

class FeatureFlags;
class GameManager;

class LevelProgress {
public:
    explicit LevelProgress(GameManager& game) : game_(game) {}

    /// levelIndex = the stored number, the field's value as default; a stored number below 1
    /// is logged and read as 1.
    void readStored();
    /// Writes levelIndex under "LevelIndex" and saves the preferences.
    void persist();
    /// While the flags mark a first launch: a player past level 2 played an older build and
    /// gets compatibility version 0, one past 67 resumes at 68 with the challenges marked.
    /// Then the first launch is acknowledged.
    void migrateFirstLaunch(FeatureFlags& flags);

    /// Level number + 1, persisted; false (nothing changes) while a special level is loaded.
    /// Passing the end of the whole list by one level marks the packs, challenges and VIP track.
    bool increment();
    /// Level number - 1, not persisted; false while a special level is loaded.
    bool decrement();

    /// A load of a level number other than the last one's starts a new failure count.
    void countLoad();
    void countFailure();

private:
    void setFailsInARow(int count);
    static void markEveryPack();

    GameManager& game_;
};

}  // namespace posegame
