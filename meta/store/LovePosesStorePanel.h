#pragma once
// The store's love-poses tab: the pack tab of the love-poses pack (its manager's Instance),
// whose row of level buttons scrolls to its second page once the pack has reached level 9.
// Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/store/SpecialLevelPackStorePanel.h"

namespace engine {
class RectTransform;
}

namespace posegame {

class LovePosesStorePanel : public SpecialLevelPackStorePanel {
public:
    /// The row scrolls once this pack level (0-based) is reached.
    static constexpr int kSecondPageLevel = 9;
    static constexpr float kScrollDuration = 1;

    /// The row of level buttons; it moves left by half its width for the second page.
    engine::Ref<engine::RectTransform> scrollView;
    /// The first page is shown.
    bool isFirstCircleSelected = true;

    void awake() override {
        manager = LovePosesLevelPackManager::Instance.get();
        SpecialLevelPackStorePanel::awake();
    }

    static void describe(engine::TypeBuilder<LovePosesStorePanel>& type);

protected:
    /// The base's set-up, then the scroll to the second page once level 9 is reached: the
    /// row's anchored x tweens to -0.5 x its width in 1 s.
    void setUpButtons() override;
};

}  // namespace posegame
