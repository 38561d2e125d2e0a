/*
 * Ties the message slot to the object's active state: each enable opens it and each disable closes
 * it, if an adapter exists.
 */
#include "publisher/adapter/ShowOrHideMsg.h"

#include "publisher/adapter/ZORAManager.h"

namespace posegame {

void ShowOrHideMsg::onEnable() {
    if (ZORAManager* adapter = ZORAManager::instance.get()) {
        adapter->OnShowMSG("load_msg");
    }
}

void ShowOrHideMsg::onDisable() {
    if (ZORAManager* adapter = ZORAManager::instance.get()) {
        adapter->OnHideMSG("load_msg");
    }
}

}  // namespace posegame
