// posegame: the command-line front of the game.

#include "app/Autopilot.h"
#include "app/GenerateCommand.h"
#include "app/PlaySession.h"
#include "app/ShotCommand.h"
#include "engine/android/DeviceProfile.h"
#include "engine/android/DeviceProfileError.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

namespace {

// An empty `dataDir` leaves `dataFolder` as the Options type sets it, so the default folder is
// decided there and not here.
posegame::GameBoot::Options bootOptions(const std::string& dataDir,
                                        const std::filesystem::path& contentRoot) {
    posegame::GameBoot::Options options;
    options.contentRoot = contentRoot;
    if (!dataDir.empty()) {
        options.dataFolder = dataDir;
    }
    return options;
}

/// True when `dataDir` is empty (the default folder) or is, or could be made, a folder;
/// otherwise logs why not.
bool usableDataDir(const std::string& dataDir) {
    if (dataDir.empty()) {
        return true;
    }
    // Neither call below throws, because both report through `error`. Missing parent folders are
    // created too, and a folder that already exists counts as success.
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // When creation fails, the short circuit skips is_directory, so `error` still holds the reason
    // that the message prints. A clear `error` here means the path exists but is no folder, hence
    // the fallback text.
    if (!error && std::filesystem::is_directory(dataDir, error)) {
        return true;
    }
    engine::Log::error("--data-dir '" + dataDir + "' cannot be a folder (" +
                       (error ? error.message() : "it is a file") + ")");
    return false;
}

// Filled by main, mostly through option bindings that write straight into these fields, then only
// read by play. The initial values double as the defaults shown in the help.
struct PlayOptions {
    std::string dataDir;
    std::filesystem::path contentRoot = POSEGAME_CONTENT_DIR;
    /// 0: until the autopilot has played its levels.
    int frames = 0;
    app::Autopilot::Options autopilot;
    /// The phone the SDK stand-ins answer as; the desktop defaults without.
    std::optional<engine::DeviceProfile> device;
    /// Developer tools players never get (the production debug console).
    bool developer = false;
};

/// Boots the game as the phone does (the boot scene, then the game scene) and lets the
/// autopilot play it, pressing the start screen's button for it; the console log and the
/// autopilot's lines are the output. 0 when the levels were played (or the frames ran out), 1
/// when the content is bad or a level was not solved.
int play(const PlayOptions& options) {
    // Optional, so that the session can be built inside the try block and still be used after it.
    std::optional<app::PlaySession> session;
    posegame::GameBoot::Options settings = bootOptions(options.dataDir, options.contentRoot);
    settings.developerTools = options.developer;
    try {
        // The device is passed as a pointer into `options`, null when no device file was given.
        // main's PlayOptions outlives the session, so the pointer stays valid throughout.
        session.emplace(settings, options.autopilot, options.device ? &*options.device : nullptr);
    } catch (const engine::ContentError& error) {
        engine::Log::error(error.what());
        return 1;
    }
    // With `frames` 3 this steps at most three times, for frames 0, 1 and 2; with 0 only a false
    // from step ends it. Either way the session supplies the exit code.
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (!session->step()) {
            break;
        }
    }
    return session->exitCode();
}

// `inForce` is compared by address, so a list with equal contents but another identity is not
// marked. A null `list` prints as "none" and is no error.
void printList(const engine::World& world, const char* label, posegame::LevelDefinitionList* list,
               const posegame::LevelDefinitionList* inForce) {
    if (!list) {
        std::cout << label << ": none\n";
        return;
    }
    std::cout << label << ": " << list->name() << (list == inForce ? " (in force)" : "") << "\n";
    // The library must already be registered in the world; levels calls this only after startGame
    // has returned.
    const auto& assets = *world.findService<engine::AssetLibrary>();
    int count = static_cast<int>(list->getLevels().size());
    // Level numbers start at 1: a list of three levels is asked for 1, 2 and 3.
    for (int number = 1; number <= count; ++number) {
        posegame::Level* prefab = list->getLevel(number);
        // The template's name is preferred, then the prefab's own. An entry without a prefab still
        // gets its numbered line, so the entries after it keep their level numbers.
        const std::string* templateName =
            prefab ? assets.templateName(prefab->sceneObject()) : nullptr;
        std::cout << "  " << number << ". "
                  << (templateName ? *templateName
                      : prefab     ? prefab->name()
                                   : "(no level)")
                  << "\n";
    }
}

/// Loads the game scene without running a frame and prints the level lists it would use.
int levels(const std::string& dataDir) {
    // Declared before the boot that refers to it, so it is destroyed after it.
    engine::World world;
    posegame::GameBoot boot(world, bootOptions(dataDir, POSEGAME_CONTENT_DIR));
    // Keeps loading messages out of the printed lists. Each way out below turns the console on
    // again, and the failing ones do so before logging their error.
    engine::Log::setConsoleEnabled(false);
    try {
        boot.startGame();
    } catch (const engine::ContentError& error) {
        engine::Log::setConsoleEnabled(true);
        engine::Log::error(error.what());
        return 1;
    }
    // Loading the scene is what provides the instance, so it is read only after startGame.
    posegame::GameManager* game = posegame::GameManager::Instance.get();
    if (!game) {
        engine::Log::setConsoleEnabled(true);
        engine::Log::error("The game scene has no GameManager");
        return 1;
    }
    // Both calls come before printing, since `levels` is read below as the list in force.
    game->chooseCompatibilityLists();
    game->refreshLevels();
    engine::Log::setConsoleEnabled(true);
    printList(world, "A", game->levelsA.get(), game->levels.get());
    printList(world, "B", game->levelsB.get(), game->levels.get());
    printList(world, "black", game->blackLevels.get(), game->levels.get());
    return 0;
}

/// Reads the device file named by `path` (none when empty) into `device`; false, logged, when
/// it cannot be used.
bool loadDevice(const std::string& path, std::optional<engine::DeviceProfile>& device) {
    // Without a path `device` stays empty, which play turns into a null profile.
    if (path.empty()) {
        return true;
    }
    try {
        // A throwing loadFile skips the assignment, so `device` keeps its former state on failure.
        device = engine::DeviceProfile::loadFile(path);
        return true;
    } catch (const engine::DeviceProfileError& error) {
        engine::Log::error(error.what());
        return false;
    }
}

}  // namespace

// Binds options to local variables, parses once, then runs the chosen command. Exit code 2 means a
// data folder or device file was unusable; otherwise the command's own result is returned. The
// bound variables must live until parsing is done, because CLI11 writes into them by reference.
int main(int argc, char** argv) {
    CLI::App app{"posegame: a posing game, run headless"};
    app.set_version_flag("--version", std::string("posegame ") + POSEGAME_VERSION);
    // Zero is allowed so that a bare call reaches the help at the end; two subcommands are a parse
    // error.
    app.require_subcommand(0, 1);

    // Serves the levels command only; play writes its folder into `playOptions`.
    std::string dataDir;
    PlayOptions playOptions;
    CLI::App* playCommand = app.add_subcommand(
        "play", "Boot the game scene headless and let the autopilot play it in frames of 1/60 s");
    playCommand->add_option("--data-dir", playOptions.dataDir,
                            "Folder for preferences and analytics");
    // capture_default_str copies the variable's current value into the help, so a default has to
    // be set before its option is added.
    playCommand
        ->add_option("--content-root", playOptions.contentRoot,
                     "Folder holding scenes/, levels/ and the other content")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    playCommand
        ->add_option("--levels", playOptions.autopilot.levels,
                     "Levels to play (0: each level of the list in force once)")
        ->check(CLI::Range(0, 10000))
        ->capture_default_str();
    playCommand
        ->add_option("--shots", playOptions.autopilot.shotsFolder,
                     "Save a picture per solved step into this folder")
        ->check(CLI::ExistingDirectory);
    playCommand->add_flag("--developer", playOptions.developer,
                          "Let the settings panel's hidden tap open the production debug console");
    playCommand->add_option("--seed", playOptions.autopilot.seed, "Seed of the autopilot's moves")
        ->capture_default_str();
    playCommand->add_option("--frames", playOptions.frames, "Stop after this many frames (0: none)")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()))
        ->capture_default_str();
    // Held as text during parsing and loaded afterwards, so a bad device file is logged by
    // loadDevice and gives exit code 2.
    std::string playDevice;
    playCommand->add_option(
        "--device", playDevice,
        "Device file (JSON): what the phone's SDK answers (docs/device-file.md)");
    CLI::App* levelsCommand = app.add_subcommand("levels", "List the level lists in force");
    levelsCommand->add_option("--data-dir", dataDir, "Folder for preferences and analytics");

    app::ShotOptions shot;
    std::string touchScript;
    CLI::App* shotCommand = app.add_subcommand(
        "shot", "Load a level, start playing it, run frames and write a picture of it");
    shotCommand->add_option("--level", shot.level, "Level number")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    shotCommand->add_option("--frames", shot.frames, "Frames to run before the picture")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()))
        ->capture_default_str();
    shotCommand->add_option("--touch-script", touchScript, "Input script (JSON) to replay");
    shotCommand->add_option("--out", shot.out, "Picture file: .png, .jpg or .ppm")->required();
    shotCommand->add_option("--size", shot.size, "Picture size WIDTHxHEIGHT")
        ->capture_default_str();
    // Set ahead of the option below, which shows it as the default and overwrites it when given.
    shot.contentRoot = POSEGAME_CONTENT_DIR;
    shotCommand
        ->add_option("--content-root", shot.contentRoot,
                     "Folder holding scenes/, levels/ and the other content")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    std::string shotDevice;
    shotCommand->add_option(
        "--device", shotDevice,
        "Device file (JSON): what the phone's SDK answers (docs/device-file.md)");

    app::GenerateOptions generate;
    generate.contentRoot = POSEGAME_CONTENT_DIR;
    CLI::App* generateCommand = app.add_subcommand(
        "generate", "Run the generators of a template and write what they baked into its file");
    generateCommand
        ->add_option("template", generate.templateName,
                     "Template under the content root, without .json (levels/level-003)")
        ->required();
    generateCommand->add_flag("--clear", generate.clearOnly,
                              "Only clear what the generators built, generate nothing");
    generateCommand
        ->add_option("--content-root", generate.contentRoot,
                     "Folder holding the template and everything it names")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();

    // Returns from main by itself on a parse error and for --help or --version, so everything
    // below sees valid options.
    CLI11_PARSE(app, argc, argv);
    // A subcommand tests true when it was on the command line. At most one can be, so the order of
    // these branches does not matter.
    if (*generateCommand) {
        return app::runGenerate(generate);
    }
    if (*shotCommand) {
        // Assigned only when given, so without the option `shot.touchScript` keeps its initial
        // state.
        if (!touchScript.empty()) {
            shot.touchScript = touchScript;
        }
        if (!loadDevice(shotDevice, shot.device)) {
            return 2;
        }
        return app::runShot(shot);
    }
    if (*playCommand) {
        // The folder check runs first and may create the folder; if it fails, the device file is
        // not read and only one error is logged.
        if (!usableDataDir(playOptions.dataDir) || !loadDevice(playDevice, playOptions.device)) {
            return 2;
        }
        return play(playOptions);
    }
    if (*levelsCommand) {
        return usableDataDir(dataDir) ? levels(dataDir) : 2;
    }
    // Reached only when no subcommand was given.
    std::cout << "posegame " << POSEGAME_VERSION << "\n" << app.help();
    return 0;
}
