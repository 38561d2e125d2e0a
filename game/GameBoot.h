#pragma once
// Sets up a World for the game: registers every engine and game type, creates the services
// (content, preferences, the SDK stand-ins) and loads the game scene. Used by the posegame
// app and by tests; main thread only, before the World's first frame.

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

#include <filesystem>
#include <optional>

namespace posegame {

class GameBoot {
public:
    struct Options {
        /// The folder holding scenes/, levels/ and the other templates.
        std::filesystem::path contentRoot = "content";
        /// Keep preferences and analytics events in the data folder; without, in memory only.
        bool persistent = true;
        /// The data folder; none for the default one ($XDG_DATA_HOME/posegame...).
        std::optional<std::filesystem::path> dataFolder;
        /// Developer tools players never get (DeveloperSettings); off by default.
        bool developerTools = false;
    };

    static constexpr const char* kGameScene = "Game";
    /// The scene the game starts in on the phone: the loading bar and CorvantideLoader.
    static constexpr const char* kBootScene = "Boot";
    /// The sound library's manifest, under the content root.
    static constexpr const char* kSoundManifest = "sounds/manifest.json";

    /// Registers the types and creates the services of `world`.
    GameBoot(engine::World& world, Options options);

    /// Every engine and game type the content may name, bases before derived.
    static void registerGameTypes(engine::TypeRegistry& types);

    /// Opens the fonts, starts the Western publisher SDK (what the boot scene does) and loads
    /// the scene "Game" at once; bad content or a missing font file throws
    /// engine::ContentError before anything is loaded.
    void startGame();
    /// Starts as the phone does: opens the fonts and loads the scene "Boot", whose loader
    /// starts the SDK and loads "Game" about 0.6 s later (a missing font file or a bad "Boot"
    /// throws engine::ContentError here; a bad "Game" is logged then and the application asked
    /// to quit).
    void bootGame();

    engine::World& world() { return world_; }

private:
    void createServices();

    engine::World& world_;
    Options options_;
};

}  // namespace posegame
