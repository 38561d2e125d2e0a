#include "publisher/zq/PayManager.h"

#include "engine/ui/Canvas.h"
#include "publisher/zq/PayAndroid.h"
#include "publisher/zq/Sys.h"

namespace posegame::zq {

void PayManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<PayAndroid>();
        mInterface->init();
    }
}

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    for (engine::Canvas* canvas : world().findObjectsOfType<engine::Canvas>(true)) {
        if (engine::Transform* panel = Sys::FindChild(canvas->transform(), kExitPanel)) {
            panel->sceneObject().setActive(true);
        }
    }
}

}  // namespace posegame::zq
