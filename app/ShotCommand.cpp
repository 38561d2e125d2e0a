/*
 * Boots the game on a chosen level, plays up to the wanted frame and saves a picture of it.
 * runShot first checks the size, the picture format and the touch script, returning 2 for a bad
 * request before any world exists. It then seeds the preferences, starts the game and lets
 * startPlaying tap through to the level; failures from there on return 1. The touch script and the
 * requested frames run only once the level is being played.
 */
#include "app/ShotCommand.h"

#include "app/PhoneStandIn.h"

#include "app/PlayFlow.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/core/World.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageError.h"
#include "engine/image/RenderRequests.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/flags/GamePreferences.h"
#include "shell/flags/PersistenceUtils.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/screens/UIGameplay.h"
#include "shell/screens/UIStart.h"
#include "shell/screens/UITransition.h"

#include <fmt/format.h>

#include <charconv>

namespace app {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMaxSide = engine::Texture2D::kMaxSize;
// Frames the start screen and the transition may take before the level is being played.
constexpr int kMaxFramesToGameplay = 600;

// The whole text must be digits: "12a", " 5", "+5" and the empty text fail, and so does a number
// too large for int. `value` may have been changed even when the result is false.
bool parseSide(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 1 &&
           value <= kMaxSide;
}

/// Steps the booted game, tapping the start button, until the level is being played; false
/// when that takes more than kMaxFramesToGameplay frames.
bool startPlaying(engine::World& world) {
    // Lives only for this loop, so once the level is being played nothing more is tapped on the
    // player's behalf.
    PlayFlow flow(world);
    for (int frame = 0; frame < kMaxFramesToGameplay; ++frame) {
        world.step(kFrameSeconds);
        // Runs after the step so that it sees the screens as this frame left them; a tap it queues
        // takes effect in a later step.
        flow.afterFrame();
        posegame::GameManager* game = posegame::GameManager::Instance.get();
        // Playing: the gameplay screen is up and the start screen and transition have gone.
        if (game && game->getLoadedLevel() && dynamic_cast<posegame::UIGameplay*>(game->getUi()) &&
            !world.findObjectOfType<posegame::UITransition>() &&
            !world.findObjectOfType<posegame::UIStart>()) {
            return true;
        }
    }
    // 600 frames of 1/60 s make 10 seconds of game time.
    return false;
}

/// The file of the level the game plays as number `level`: "levels/level-004.json".
std::string levelFile(engine::World& world, int level) {
    // Any missing link, from the game manager to the template name, leads to the fallback text;
    // the result is used only in the log.
    posegame::GameManager* game = posegame::GameManager::Instance.get();
    posegame::LevelDefinitionList* list = game ? game->levels.get() : nullptr;
    posegame::Level* prefab = list ? list->getLevel(level) : nullptr;
    const std::string* name =
        prefab ? world.service<engine::AssetLibrary>().templateName(prefab->sceneObject())
               : nullptr;
    return name ? *name + ".json" : "a level without a file";
}

}  // namespace

// "1080x1920" splits at index 4 into "1080" and "1920". The first 'x' decides, so "10x20x30"
// leaves "20x30" as the height, which parseSide refuses.
std::optional<std::pair<int, int>> parseImageSize(const std::string& text) {
    size_t x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string::npos || !parseSide(std::string_view(text).substr(0, x), width) ||
        !parseSide(std::string_view(text).substr(x + 1), height)) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

int runShot(const ShotOptions& options) {
    auto size = parseImageSize(options.size);
    if (!size) {
        engine::Log::error(
            fmt::format("shot: --size '{}' is not WIDTHxHEIGHT with each side from 1 to {}",
                        options.size, kMaxSide));
        return 2;
    }
    // Checked up front, so that an unusable output name does not cost a whole run.
    if (!engine::ImageCodec::formatOf(options.out)) {
        engine::Log::error(fmt::format("shot: '{}' has no known picture format (.png, .jpg, .ppm)",
                                       options.out.string()));
        return 2;
    }
    std::optional<engine::InputScript> script;
    if (options.touchScript) {
        script = engine::InputScript::loadFile(*options.touchScript);
        if (!script) {
            return 2;  // the loader logged what was wrong
        }
    }

    engine::World world;
    // Set before the boot so the screens are laid out at the picture's size from the start; the
    // same two numbers go to renderToImage below.
    world.screen().setSize(size->first, size->second);
    posegame::GameBoot::Options bootOptions;
    bootOptions.contentRoot = options.contentRoot;
    bootOptions.persistent = false;  // a picture never changes the player's progress
    posegame::GameBoot boot(world, bootOptions);
    // Has to come before startGame, so that the game's first questions to the SDKs already get the
    // phone's answers.
    if (options.device) {
        PhoneStandIn::install(world, *options.device);
    }
    // The throw-away store is that of a returning player on this level, so the first-launch
    // upgrade rule does not move a high level number elsewhere.
    engine::Preferences& prefs = posegame::GamePreferences::of(world);
    // Both preferences must be stored before startGame, or the game would start without the
    // requested level in them.
    prefs.setInt(posegame::GameManager::LEVEL_INDEX_KEY, options.level);
    posegame::PersistenceUtils::setBool(prefs, posegame::FeatureFlags::APP_FIRST_LAUNCH, false);
    try {
        boot.startGame();
    } catch (const engine::ContentError& error) {
        engine::Log::error(error.what());
        return 1;
    }
    if (!startPlaying(world)) {
        engine::Log::error(fmt::format("shot: level {} was not being played after {} frames",
                                       options.level, kMaxFramesToGameplay));
        return 1;
    }
    // Started only now, so its touches land on the level and not on the start screen.
    if (script) {
        world.service<engine::ScriptedInput>().play(std::move(*script));
    }
    // The default of 60 frames is one second of play. A touch script that lasts longer is cut off
    // by the picture.
    world.runFrames(options.frames, kFrameSeconds);

    // Looked up after the frames have run, so it is the camera that is main at the moment of the
    // picture.
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) {
        engine::Log::error(fmt::format("shot: level {} has no enabled camera", options.level));
        return 1;
    }
    // Drawing and writing the file share one handler, so an ImageError from either is logged and
    // returns 1.
    try {
        engine::Texture2D picture =
            engine::renderToImage(world, *camera, size->first, size->second);
        engine::ImageCodec::writeFile(picture, options.out);
    } catch (const engine::ImageError& error) {
        engine::Log::error(fmt::format("shot: {}", error.what()));
        return 1;
    }
    engine::Log::info(fmt::format("shot: level {} ({}) after {} frames written to {}",
                                  options.level, levelFile(world, options.level), options.frames,
                                  options.out.string()));
    return 0;
}

}  // namespace app
