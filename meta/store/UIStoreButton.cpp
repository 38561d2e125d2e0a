#include "meta/store/UIStoreButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/adapter/ZORAManager.h"

namespace posegame {

namespace {

void setShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* found = image.get()) {
        found->sceneObject().setActive(shown);
    }
}

bool isShown(const engine::Ref<engine::Image>& image) {
    const engine::Image* found = image.get();
    return found && found->sceneObject().activeSelf();
}

/// One of the packs' rewarded placements is ready to play.
bool isAnyPackPlacementReady() {
    ZORAManager* publisher = ZORAManager::instance.get();
    if (!publisher) {
        return false;
    }
    for (const char* placement : {"mission_mfzs", "box_mfzs", "skin_mfzs", "buff_mfzs"}) {
        if (publisher->CheckAdReady(placement)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UIStoreButton::setButtonState(StoreButtonState state) {
    for (const engine::Ref<engine::Image>* image :
         {&availableImage, &unlockedAndUnclaimedImage, &lockedImage, &levelImage}) {
        setShown(*image, false);
    }
    setShown(checkmarkImage, !isShown(lockImage));
    bool takesClicks = state != StoreButtonState::Unavailable;
    if (engine::Button* own = button.get()) {
        own->setInteractable(takesClicks);
    }
    switch (state) {
        case StoreButtonState::AvailableAndSelected:
            setShown(availableImage, true);
            setShown(levelImage, true);
            setShown(checkmarkImage, false);
            break;
        case StoreButtonState::AvailableAndUnselected:
            setShown(unlockedAndUnclaimedImage, true);
            setShown(levelImage, true);
            break;
        case StoreButtonState::AvailableAndGrayedOut:
            setShown(levelImage, true);
            setShown(unlockedAndUnclaimedImage, true);
            setShown(checkmarkImage, false);
            break;
        case StoreButtonState::Unavailable:
            setShown(lockedImage, true);
            break;
    }
}

void UIStoreButton::setShowVideoAdIcon(bool show) {
    if (isAnyPackPlacementReady()) {
        setShown(lockImage, show);
        if (show) {
            setShown(checkmarkImage, false);
        }
    } else if (show) {
        setShown(checkmarkImage, false);
    } else {
        setShown(lockImage, false);
    }
}

void UIStoreButton::setShowCheckmarkIcon(bool show) {
    setShown(checkmarkImage, show);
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
