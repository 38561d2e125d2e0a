#pragma once
// The couple-dancing pack's manager, the single instance of the game scene (Instance is set
// when its object is created).

#include "engine/core/Ref.h"
#include "meta/packs/SpecialLevelPackManager.h"

namespace posegame {

class CoupleDancingLevelPackManager : public SpecialLevelPackManager {
public:
    static inline engine::Ref<CoupleDancingLevelPackManager> Instance;

    void awake() override {
        Instance = this;
        SpecialLevelPackManager::awake();
    }
};

}  // namespace posegame
