/*
 * Carries the application from the boot scene to the game scene. start() hands the loading bar a
 * callback that leads to InitializeCorvantide(), which starts the SDK and sets a timer for
 * StartGame(). The object has to outlive the boot scene, because the bar's finished signal may
 * come after the game scene has replaced it.
 */
#include "game/CorvantideLoader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "publisher/western/CorvantideVantor.h"
#include "shell/screens/UILoadingBar.h"

#include <string>

namespace posegame {

void CorvantideLoader::awake() {
    CorvantideVantor::OnLoadedEvent(world(), [](bool, const std::string&) {});
    CorvantideVantor::OnReadyEvent(world(), [] {});
}

void CorvantideLoader::start() {
    sceneObject().setKeepAcrossScenes(true);
    UILoadingBar* bar = loadingBar.get();
    if (!bar) {
        engine::Log::warning("CorvantideLoader on '" + name() +
                             "' has no loading bar; starting without its zoom");
        InitializeCorvantide();
        return;
    }
    // The finished flag is set on the game scene's manager; if none exists when the bar finishes,
    // nothing is recorded.
    bar->loadingFinished.connect(*this, [] {
        if (GameManager* game = GameManager::Instance.get()) {
            game->isLoadingFished = true;
        }
    });
    // The callback runs later, so it holds a Ref instead of `this`: if the loader has been
    // destroyed by then, get() gives null and nothing is started.
    engine::Ref<CorvantideLoader> self(this);
    bar->zoominAndCallback([self] {
        if (CorvantideLoader* loader = self.get()) {
            loader->InitializeCorvantide();
        }
    });
}

void CorvantideLoader::InitializeCorvantide() {
    CorvantideVantor::Init(world());
    // The delay alone decides when the game scene loads; the SDK's ready notification plays no
    // part.
    invoke(&CorvantideLoader::StartGame, kStartGameDelay);
}

void CorvantideLoader::StartGame() {
    try {
        world().service<engine::AssetLibrary>().loadScene(GameBoot::kGameScene);
    } catch (const engine::ContentError& error) {
        engine::Log::error(std::string("CorvantideLoader: cannot load the scene ") +
                           GameBoot::kGameScene + ": " + error.what());
        world().service<engine::Device>().requestQuit();
    }
}

void CorvantideLoader::describe(engine::TypeBuilder<CorvantideLoader>& type) {
    type.field("loadingBar", &CorvantideLoader::loadingBar);
    type.method("InitializeCorvantide", &CorvantideLoader::InitializeCorvantide)
        .method("StartGame", &CorvantideLoader::StartGame);
}

}  // namespace posegame
