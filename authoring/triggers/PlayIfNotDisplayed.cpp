/*
 * Tests and sets a flag kept on the item itself, so components that refer to the same item share
 * its one showing.
 */
#include "authoring/triggers/PlayIfNotDisplayed.h"

#include "authoring/KitTarget.h"

namespace posegame {

void PlayIfNotDisplayed::start() {
    ItemModel* item = KitTarget::get(itemModel, *this, "itemModel");
    if (!item) {
        return;
    }
    if (item->DidDisplayItem) {
        sceneObject().setActive(false);
    } else {
        item->DidDisplayItem = true;
    }
}

}  // namespace posegame
