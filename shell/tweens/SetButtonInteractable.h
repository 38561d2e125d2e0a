#pragma once
// Sets a button's interactable state when its object is enabled. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace posegame {

class SetButtonInteractable : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    bool interactable = false;

    void onEnable() override {
        if (engine::Button* target = button.get()) {
            target->setInteractable(interactable);
        }
    }

    static void describe(engine::TypeBuilder<SetButtonInteractable>& type) {
        type.field("button", &SetButtonInteractable::button)
            .field("interactable", &SetButtonInteractable::interactable);
    }
};

}  // namespace posegame
