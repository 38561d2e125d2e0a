#pragma once
// The store's pole dancing tab: the pack tab of the pole dancing pack (its manager's Instance).
// Main thread.

#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/store/SpecialLevelPackStorePanel.h"

namespace posegame {

class PoleDancingStorePanel : public SpecialLevelPackStorePanel {
public:
    void awake() override {
        manager = PoleDancingLevelPackManager::Instance.get();
        SpecialLevelPackStorePanel::awake();
    }
};

}  // namespace posegame
