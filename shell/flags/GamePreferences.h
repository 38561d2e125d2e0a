#pragma once
// The game's preferences store, one per World (world.service<GamePreferences>()): in memory
// until the boot opens the file in the data folder. Main thread only.

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"

#include <filesystem>

namespace posegame {

class GamePreferences : public engine::WorldService {
public:
    explicit GamePreferences(engine::World&) {}

    engine::Preferences& store() { return store_; }
    /// Replaces the in-memory store by the file kept in `dataFolder`.
    void open(const std::filesystem::path& dataFolder) { store_ = engine::Preferences(dataFolder); }

    /// The store of `world`.
    static engine::Preferences& of(engine::World& world) {
        return world.service<GamePreferences>().store();
    }

private:
    engine::Preferences store_;
};

}  // namespace posegame
