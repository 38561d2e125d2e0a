#pragma once
// A level button of a store tab: its picture, and images that show whether the level is
// available, reached but unclaimed, locked, to be claimed by a video, or done. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace posegame {

class UIStoreButton : public engine::Behaviour {
public:
    enum class StoreButtonState {
        AvailableAndSelected = 0,
        AvailableAndUnselected = 1,
        AvailableAndGrayedOut = 2,
        Unavailable = 3
    };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> availableImage;
    engine::Ref<engine::Image> unlockedAndUnclaimedImage;
    engine::Ref<engine::Image> lockedImage;
    /// The video icon: the level is claimed by watching a rewarded placement.
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> levelImage;
    engine::Ref<engine::Image> checkmarkImage;

    /// Hides the available, unlocked-and-unclaimed, locked and level images (the checkmark
    /// shows unless the video icon does), then shows what `state` asks for and lets the button
    /// take clicks in every state but Unavailable.
    void setButtonState(StoreButtonState state);
    /// With a pack placement ready the video icon follows `show` (hiding the checkmark when
    /// shown); with none ready, `show` hides the checkmark and its absence the video icon.
    void setShowVideoAdIcon(bool show);
    void setShowCheckmarkIcon(bool show);
    /// The level image's picture (a sprite name).
    void setSprite(const std::string& sprite);

    static void describe(engine::TypeBuilder<UIStoreButton>& type);
};

}  // namespace posegame
