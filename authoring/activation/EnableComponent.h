#pragma once
// Kit component: each time it is enabled, or when a scene event calls enableComponent, it
// enables `component`, then each of `additionalComponents`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class EnableComponent : public engine::Component {
public:
    engine::Ref<engine::Component> component;
    std::vector<engine::Ref<engine::Component>> additionalComponents;

    void enableComponent();

    void onEnable() override { enableComponent(); }

    static void describe(engine::TypeBuilder<EnableComponent>& type);
};

}  // namespace posegame
