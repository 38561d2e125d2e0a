/*
 * Ties a panel's active state to the adapter: enabling it pauses the game and disabling it
 * releases the pause. Button clicks reach the virtual handlers, whose base versions deactivate the
 * object and so lead to onDisable.
 */
#include "publisher/adapter/PausingPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "publisher/adapter/ZORAManager.h"

namespace posegame {

namespace {

engine::Ref<engine::Button> wire(PausingPanel& panel, std::string_view child,
                                 void (PausingPanel::*handler)()) {
    engine::Transform* at = panel.transform().find(child);
    engine::Button* button = at ? at->sceneObject().getComponent<engine::Button>() : nullptr;
    if (button) {
        // The listener holds a Ref and checks it on each click, because the button may outlive the
        // panel. Calling through the member pointer still dispatches virtually, so "AgainButton"
        // on an AdPanel runs AdPanel::OnAgain.
        engine::Ref<PausingPanel> self(&panel);
        button->onClick().addListener([self, handler] {
            if (PausingPanel* target = self.get()) {
                (target->*handler)();
            }
        });
    }
    return button;
}

}  // namespace

void PausingPanel::start() {
    closeBtn = wire(*this, "CloseButton", &PausingPanel::OnClose);
    exitBtn = wire(*this, "ExitButton", &PausingPanel::OnExit);
    againBtn = wire(*this, "AgainButton", &PausingPanel::OnAgain);
}

void PausingPanel::onEnable() {
    ZORAManager* adapter = ZORAManager::instance.get();
    if (!adapter) {
        return;
    }
    adapter->pauseGameFor(*this);
    adapter->OnHideZq();
    adapter->ShowOrHideInputManager(false);
}

void PausingPanel::onDisable() {
    ZORAManager* adapter = ZORAManager::instance.get();
    if (!adapter) {
        return;
    }
    // Comes before the settings check, so this panel's hold on game time ends even when the
    // settings panel keeps touch input off.
    adapter->resumeGameFor(*this);
    if (adapter->IsSettingPanelShow()) {
        return;
    }
    // The mini-video slot returns only over the start panel; touch input returns either way.
    if (adapter->isMainPanel) {
        adapter->OnShowZq();
    }
    adapter->ShowOrHideInputManager(true);
}

void PausingPanel::close() {
    sceneObject().setActive(false);
}

void PausingPanel::describe(engine::TypeBuilder<PausingPanel>& type) {
    using P = PausingPanel;
    type.method("OnClose", &P::OnClose).method("OnExit", &P::OnExit).method("OnAgain", &P::OnAgain);
}

}  // namespace posegame
