#pragma once
// Solved while a component is present and enabled, or while forced by a scene event.
// Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/progress/ConditionProgressProvider.h"

namespace posegame {

class EnabledComponentConditionProgressProvider : public ConditionProgressProvider {
public:
    engine::Ref<engine::Component> component;
    bool forceEnable = false;

    bool evaluateProgressCondition() override {
        const engine::Component* target = component.get();
        return (target && target->enabled()) || forceEnable;
    }
    void setForceEnabled(bool force) { forceEnable = force; }

    static void describe(engine::TypeBuilder<EnabledComponentConditionProgressProvider>& type) {
        type.field("component", &EnabledComponentConditionProgressProvider::component)
            .field("forceEnable", &EnabledComponentConditionProgressProvider::forceEnable);
        type.method("setForceEnabled", &EnabledComponentConditionProgressProvider::setForceEnabled);
    }
};

}  // namespace posegame
