/*
 * Prepares a World in two stages: the constructor registers the types and sets up the services,
 * then the caller picks one of two starts. startGame() starts the SDK itself and loads the game
 * scene directly, while bootGame() loads the boot scene and leaves both steps to its loader. Types
 * come first because scenes name them, and the content root must be set before a scene is loaded.
 */
#include "game/GameBoot.h"

#include "authoring/AuthoringTypes.h"
#include "engine/analytics/Analytics.h"
#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/device/Device.h"
#include "engine/haptics/HapticsTypes.h"
#include "engine/ik/IkTypes.h"
#include "engine/path/PathTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/puppet/PuppetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/western/WesternSdk.h"
#include "game/ControllerTypes.h"
#include "gameplay/GameplayTypes.h"
#include "meta/MetaTypes.h"
#include "publisher/PublisherTypes.h"
#include "publisher/western/CorvantideVantor.h"
#include "shell/ShellTypes.h"
#include "shell/flags/DeveloperSettings.h"
#include "shell/flags/GamePreferences.h"

namespace posegame {

// Keeps a reference to the world, which must therefore outlive this object.
GameBoot::GameBoot(engine::World& world, Options options)
    : world_(world), options_(std::move(options)) {
    registerGameTypes(world_.service<engine::TypeRegistry>());
    createServices();
}

// The engine's types go in before the game's, so that a game type finds its engine base already
// registered. A new group belongs after the groups its types derive from.
void GameBoot::registerGameTypes(engine::TypeRegistry& types) {
    engine::registerTweenTypes(types);
    engine::registerHapticsTypes(types);
    engine::registerAudioTypes(types);
    engine::registerAnimTypes(types);
    engine::registerRenderTypes(types);
    engine::registerUiTypes(types);
    engine::registerPhysicsTypes(types);
    engine::registerIkTypes(types);
    engine::registerPathTypes(types);
    engine::registerPuppetTypes(types);
    registerPublisherTypes(types);
    registerShellTypes(types);
    registerGameplayTypes(types);
    registerMetaTypes(types);
    registerAuthoringTypes(types);
    registerControllerTypes(types);
}

void GameBoot::createServices() {
    world_.service<engine::Device>().setApplicationVersion(POSEGAME_VERSION);
    world_.service<DeveloperSettings>().productionDebugConsole = options_.developerTools;
    world_.service<engine::AssetLibrary>().setContentRoot(options_.contentRoot);
    world_.service<engine::AudioSystem>().library().loadManifest(options_.contentRoot /
                                                                 kSoundManifest);
    // Without persistence, preferences and analytics are never given a file, and the data folder
    // is left unset.
    if (!options_.persistent) {
        return;
    }
    auto& device = world_.service<engine::Device>();
    // Set before the folder is read back: with no folder in the options the device chooses its
    // default, and the path used below is the one it settled on.
    device.setDataFolder(options_.dataFolder);
    const std::filesystem::path& folder = device.dataFolder();
    world_.service<GamePreferences>().open(folder);
    world_.service<engine::Analytics>().setEventFile(folder / "analytics.jsonl");
}

void GameBoot::startGame() {
    world_.service<engine::FontLibrary>();  // a missing font file stops the start here
    world_.service<engine::WesternSdk>();   // the SDK's object comes with the game
    // The SDK is started before the scene loads, the same order CorvantideLoader keeps.
    CorvantideVantor::Init(world_);
    world_.service<engine::AssetLibrary>().loadScene(kGameScene);
}

// Does not call CorvantideVantor::Init(), since the boot scene's loader does; calling it here as
// well would start the SDK twice.
void GameBoot::bootGame() {
    world_.service<engine::FontLibrary>();
    world_.service<engine::WesternSdk>();
    world_.service<engine::AssetLibrary>().loadScene(kBootScene);
}

}  // namespace posegame
