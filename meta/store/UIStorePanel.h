#pragma once
// Base of the store's tab panels (the VIP track, the level packs, the challenges): the store
// tells a panel when its tab is selected or left. Its set-up runs when it is created
// (awake); a subclass adds its own. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Button;
}

namespace posegame {

class UIStore;

class UIStorePanel : public engine::Behaviour {
public:
    /// The store the panel belongs to; found above the panel when not set.
    engine::Ref<UIStore> uiStore;

    /// Finds the store above the panel when the field is empty.
    void awake() override;
    /// The panel's tab was selected (true) or another one was (false); nothing in the base.
    virtual void setStorePanelActive(bool active) {}

    /// An endless pulse of `button`: to 1.15 times in 0.6 s (OutSine), back in 0.85 s (InSine).
    void wiggleButton(engine::Button& button);

    static void describe(engine::TypeBuilder<UIStorePanel>& type) {
        type.field("uiStore", &UIStorePanel::uiStore);
    }
};

}  // namespace posegame
