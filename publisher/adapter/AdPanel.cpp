/*
 * Holds one pending callback between opening the panel and the player's answer, which either runs
 * it or drops it.
 */
#include "publisher/adapter/AdPanel.h"

#include "engine/core/SceneObject.h"

namespace posegame {

void AdPanel::OnOpen(std::function<void()> accepted) {
    callBack = std::move(accepted);
    sceneObject().setActive(true);
}

void AdPanel::OnAgain() {
    // Taken out before closing and running, so a callback that opens the panel again can store a
    // new one without losing it.
    std::function<void()> accepted = std::move(callBack);
    callBack = nullptr;
    close();
    if (accepted) {
        accepted();
    }
}

void AdPanel::dismiss() {
    callBack = nullptr;
    close();
}

}  // namespace posegame
