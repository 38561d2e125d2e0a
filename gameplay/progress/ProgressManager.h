#pragma once
// The HUD's progress bar: shows the progress of the provider bound to it (the current guide
// step binds its provider when it starts and unbinds it when it ends); the bar is empty at
// progress 1 and full at 0, and hidden while no provider is bound. The texts "FromLevel" and
// "ToLevel" beside it show the level played and the next one. Lives on the HUD canvas; the bar
// follows the provider each frame. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/progress/ProgressProvider.h"

namespace engine {
class RectTransform;
}

namespace posegame {

class ProgressManager : public engine::Behaviour {
public:
    static constexpr const char* kContainerName = "ProgressBarContainer";
    static constexpr const char* kFillName = "LevelProgressBar";
    static constexpr const char* kFromLevelName = "FromLevel";
    static constexpr const char* kToLevelName = "ToLevel";

    engine::Ref<engine::RectTransform> progressBarContainer;
    engine::Ref<engine::RectTransform> progressBarFill;
    /// The fill's full width, in its parent's units.
    float progressBarWidth = 0;
    engine::Ref<ProgressProvider> progressProvider;

    /// Finds the container and the fill by name (depth 10) and binds the first provider found
    /// in the scene.
    void awake() override;
    /// Shows the level numbers once the screen has its controller (it is handed over after the
    /// screen is created).
    void start() override { handleLevelStarted(); }
    /// The fill's right edge moves in by progress × width.
    void update() override;

    /// Binds `provider` (nullptr: none); the container shows exactly while one is bound.
    void setProgressProvider(ProgressProvider* provider);
    /// Without a fill, nothing. Takes the fill's width as the bar's; "FromLevel" shows the
    /// loaded level's number (the player's level without one) and "ToLevel" the next, when both
    /// texts exist (depth 5) and the screen has a controller.
    void handleLevelStarted();
    /// What the bar shows: the bound provider's progress clamped to 0..1, 1 without one.
    float shownProgress();

    static void describe(engine::TypeBuilder<ProgressManager>& type);
};

}  // namespace posegame
