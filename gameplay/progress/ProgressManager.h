#pragma once
// The HUD's progress bar: shows the progress of the provider bound to it (the current guide
// step binds its provider when it starts and unbinds it when it ends); the bar is empty at
// progress 1 and full at 0, and hidden while no provider is bound. Lives on the HUD canvas;
// the bar follows the provider each frame. Main thread.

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

    engine::Ref<engine::RectTransform> progressBarContainer;
    engine::Ref<engine::RectTransform> progressBarFill;
    /// The fill's full width, in its parent's units.
    float progressBarWidth = 0;
    engine::Ref<ProgressProvider> progressProvider;

    /// Finds the container and the fill by name (depth 10) and binds the first provider found
    /// in the scene.
    void awake() override;
    /// The fill's right edge moves in by progress × width.
    void update() override;

    /// Binds `provider` (nullptr: none); the container shows exactly while one is bound.
    void setProgressProvider(ProgressProvider* provider);
    /// What the bar shows: the bound provider's progress clamped to 0..1, 1 without one.
    float shownProgress();

    static void describe(engine::TypeBuilder<ProgressManager>& type);
};

}  // namespace posegame
