/*
 * Closes the panel before requesting the quit, so its onDisable releases the pause first.
 */
#include "publisher/adapter/ExitView.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace posegame {

void ExitView::OnExit() {
    close();
    world().service<engine::Device>().requestQuit();
}

}  // namespace posegame
