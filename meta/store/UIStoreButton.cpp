/*
 * Turns a level button's state into a set of visible images and decides whether it takes clicks.
 * setButtonState resets four images but only reads the video icon, from which it derives the
 * checkmark, so the order of calls matters. Callers set the video icon before the state when the
 * checkmark should follow it, and use the two setShow methods afterwards to override the result.
 */
#include "meta/store/UIStoreButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

// Looks at the image's own active flag, not its parents', so the answer is the same while the
// whole tab is hidden. A missing image counts as not shown.
bool isShown(const engine::Ref<engine::Image>& image) {
    const engine::Image* found = image.get();
    return found && found->sceneObject().activeSelf();
}

/// One of the packs' rewarded placements is ready to play.
bool isAnyPackPlacementReady() {
    return ZORAManager::isAnyAdReady({"mission_mfzs", "box_mfzs", "skin_mfzs", "buff_mfzs"});
}

}  // namespace

void UIStoreButton::setButtonState(StoreButtonState state) {
    for (const engine::Ref<engine::Image>* image :
         {&availableImage, &unlockedAndUnclaimedImage, &lockedImage, &levelImage}) {
        TransformUtils::setShown(*image, false);
    }
    // Provisional: two of the states below switch the checkmark off again, while
    // AvailableAndUnselected and Unavailable keep this result. An Unavailable button without a
    // video icon therefore shows a checkmark until setShowCheckmarkIcon(false), which
    // VIPStorePanel calls right after.
    TransformUtils::setShown(checkmarkImage, !isShown(lockImage));
    bool takesClicks = state != StoreButtonState::Unavailable;
    if (engine::Button* own = button.get()) {
        own->setInteractable(takesClicks);
    }
    switch (state) {
        case StoreButtonState::AvailableAndSelected:
            TransformUtils::setShown(availableImage, true);
            TransformUtils::setShown(levelImage, true);
            TransformUtils::setShown(checkmarkImage, false);
            break;
        case StoreButtonState::AvailableAndUnselected:
            TransformUtils::setShown(unlockedAndUnclaimedImage, true);
            TransformUtils::setShown(levelImage, true);
            break;
        // The same pictures as AvailableAndUnselected but never a checkmark; despite its name this
        // state still takes clicks.
        case StoreButtonState::AvailableAndGrayedOut:
            TransformUtils::setShown(levelImage, true);
            TransformUtils::setShown(unlockedAndUnclaimedImage, true);
            TransformUtils::setShown(checkmarkImage, false);
            break;
        case StoreButtonState::Unavailable:
            TransformUtils::setShown(lockedImage, true);
            break;
    }
}

// Readiness matters only when `show` is true. Ready and true gives the icon without a checkmark;
// not ready and true removes the checkmark but leaves the icon as it was. With false the icon goes
// in both cases and the checkmark is not touched.
void UIStoreButton::setShowVideoAdIcon(bool show) {
    if (isAnyPackPlacementReady()) {
        TransformUtils::setShown(lockImage, show);
        if (show) {
            TransformUtils::setShown(checkmarkImage, false);
        }
    } else if (show) {
        TransformUtils::setShown(checkmarkImage, false);
    } else {
        TransformUtils::setShown(lockImage, false);
    }
}

void UIStoreButton::setShowCheckmarkIcon(bool show) {
    TransformUtils::setShown(checkmarkImage, show);
}

void UIStoreButton::setSprite(const std::string& sprite) {
    if (engine::Image* image = levelImage.get()) {
        image->setSprite(sprite);
    }
}

void UIStoreButton::describe(engine::TypeBuilder<UIStoreButton>& type) {
    using B = UIStoreButton;
    type.field("button", &B::button)
        .field("availableImage", &B::availableImage)
        .field("unlockedAndUnclaimedImage", &B::unlockedAndUnclaimedImage)
        .field("lockedImage", &B::lockedImage)
        .field("lockImage", &B::lockImage)
        .field("levelImage", &B::levelImage)
        .field("checkmarkImage", &B::checkmarkImage);
}

}  // namespace posegame
