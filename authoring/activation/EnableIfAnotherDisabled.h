#pragma once
// Kit component: each time it is enabled, if `conditionComponent` is disabled or its object is
// inactive in the hierarchy, it enables each of `componentsToEnable`. A missing condition
// component enables nothing. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class EnableIfAnotherDisabled : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> componentsToEnable;
    engine::Ref<engine::Component> conditionComponent;

    void onEnable() override;

    static void describe(engine::TypeBuilder<EnableIfAnotherDisabled>& type) {
        type.field("componentsToEnable", &EnableIfAnotherDisabled::componentsToEnable)
            .field("conditionComponent", &EnableIfAnotherDisabled::conditionComponent);
    }
};

}  // namespace posegame
