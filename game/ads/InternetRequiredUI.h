#pragma once
// The screen asking for a network connection, opened by the Western ad manager's internet
// monitor: every 0.5 s of real time it checks the connection and hides itself once it is
// back. With FeatureFlags::offlineChallenge its button offers the offline challenge (it grows
// in after 2 s); otherwise the button is hidden. Main thread only.

#include "engine/core/Ref.h"
#include "shell/screens/UIManager.h"

namespace engine {
class Button;
}

namespace posegame {

class Level;

class InternetRequiredUI : public UIManager {
public:
    static constexpr float kCheckInterval = 0.5f;

    engine::Ref<engine::Button> offlineChallengeButton;
    /// The level the offline-challenge button loads (the crate challenge); none hides it.
    engine::Ref<Level> offlineChallengeLevel;

    /// Closes the screen and loads the offline challenge.
    void handleOfflineChallengeClick();

    static void describe(engine::TypeBuilder<InternetRequiredUI>& type);

protected:
    engine::Routine startScreen() override;

private:
    engine::Routine closeWhenOnline();
    engine::Routine growButton();
};

}  // namespace posegame
