#pragma once
// The store's couple dancing tab: the pack tab of the couple dancing pack (its manager's Instance).
// Main thread.

#include "meta/packs/CoupleDancingLevelPackManager.h"
#include "meta/store/SpecialLevelPackStorePanel.h"

namespace posegame {

class CoupleDancingStorePanel : public SpecialLevelPackStorePanel {
public:
    void awake() override {
        manager = CoupleDancingLevelPackManager::Instance.get();
        SpecialLevelPackStorePanel::awake();
    }
};

}  // namespace posegame
