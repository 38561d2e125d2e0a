#pragma once
// The couple-dancing pack's manager, the single instance of the game scene (Instance is set
// when its object is created). When it starts it also raises the pack's mark, once, for a
// player of an older version who is past level 25.

#include "engine/core/Ref.h"
#include "meta/packs/SpecialLevelPackManager.h"

namespace posegame {

class CoupleDancingLevelPackManager : public SpecialLevelPackManager {
public:
    static inline engine::Ref<CoupleDancingLevelPackManager> Instance;
    /// The mark is raised for players past this level number.
    static constexpr int kMarkAfterLevel = 25;
    /// ... who came from this compatibility version or an older one.
    static constexpr int kMarkUpToCompatibilityVersion = 1;

    void awake() override {
        Instance = this;
        SpecialLevelPackManager::awake();
    }
    /// Loads the state; then, when the mark was never raised, FeatureFlags.compatibilityVersion
    /// is at most 1 and the controller's level number above 25, raises it.
    void start() override;
};

}  // namespace posegame
