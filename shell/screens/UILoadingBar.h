#pragma once
// The boot screen's loading bar and logo: the bar fills over loadingDuration (or as the boot
// loader sets it), and once full the screen tells GameManager that loading finished, fades out
// and opens the publisher's mini-video slot. Main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIManager.h"

#include <functional>
#include <string_view>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace posegame {

class UILoadingBar : public UIManager {
public:
    /// The name of the bar's rectangle, searched 6 levels down.
    static constexpr std::string_view progressImageName = "LevelProgressBar";
    /// Below this share of its range the bar shows empty.
    static constexpr float kEmptyBelow = 0.05f;
    /// The logo's zoom (scale) and its duration in seconds.
    static constexpr float kLogoZoom = 1.1f;
    static constexpr float kLogoZoomDuration = 0.5f;

    engine::Ref<engine::RectTransform> progressBar;
    /// The bar's full width in its parent's units, taken when the screen starts.
    float progressBarWidth = 0;
    bool finished = false;
    float minProgress = 0;
    float maxProgress = 1;
    float progress = 0;
    bool updateProgressBasedOnElapsedTime = true;
    /// Seconds for the bar to fill when it follows elapsed time.
    float loadingDuration = 2;
    bool finishWhenProgressReachedOne = true;
    engine::Ref<engine::Image> logo;
    bool animateLogo = false;

    void update() override;
    /// Stores `p`; past 1 (with finishWhenProgressReachedOne) finishes once. Draws the bar at
    /// minProgress + p * (maxProgress - minProgress) of its width, empty below 5 %.
    void setProgress(float p);
    /// Zooms the logo to 1.1 over 0.5 s, then runs `callback`.
    void zoominAndCallback(std::function<void()> callback);
    /// Raised once the bar is full, as the screen begins to hide.
    engine::Signal<> loadingFinished;
    /// Opens the publisher's mini-video slot.
    void ShowZq();

    static void describe(engine::TypeBuilder<UILoadingBar>& type);

protected:
    /// Finds the bar and starts empty; pulses the logo with animateLogo. No screen fade.
    engine::Routine startScreen() override;

private:
    void finish();
    void drawBar(float p);
};

}  // namespace posegame
