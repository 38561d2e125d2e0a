#pragma once
// The boot scene's loader: keeps itself across scene loads, zooms the loading bar's logo,
// then starts the Western publisher SDK and loads the game scene 0.1 s later without waiting
// for the SDK to become ready. Runs once per process; main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class UILoadingBar;

class CorvantideLoader : public engine::Behaviour {
public:
    /// Seconds between starting the SDK and loading the game scene.
    static constexpr float kStartGameDelay = 0.1f;

    engine::Ref<UILoadingBar> loadingBar;

    /// Subscribes to the SDK's loaded and ready notifications (the loader needs neither).
    void awake() override;
    /// Marks the object to survive scene loads and zooms the loading bar into
    /// InitializeCorvantide; without a loading bar it initialises at once.
    void start() override;

    /// Starts the SDK and schedules StartGame.
    void InitializeCorvantide();
    /// Loads the scene "Game" in place of the boot scene; bad content is logged and the
    /// application asked to quit, since there is no game to run.
    void StartGame();

    static void describe(engine::TypeBuilder<CorvantideLoader>& type);
};

}  // namespace posegame
