#pragma once
// Kit component: each time it is enabled, if `conditionComponent` is enabled and its object is
// active in the hierarchy, it enables each of `componentsToEnable`. A missing condition
// component enables nothing. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class EnableIfAnotherEnabled : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> componentsToEnable;
    engine::Ref<engine::Component> conditionComponent;

    void onEnable() override;

    static void describe(engine::TypeBuilder<EnableIfAnotherEnabled>& type) {
        type.field("componentsToEnable", &EnableIfAnotherEnabled::componentsToEnable)
            .field("conditionComponent", &EnableIfAnotherEnabled::conditionComponent);
    }
};

}  // namespace posegame
