#pragma once
// Hands its own provider list itself (not a copy) to the composite provider on the same object
// whenever it is enabled: later changes to the list reach the composite. Placed in level templates.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/progress/ProgressProvider.h"

#include <vector>

namespace posegame {

class CompositeProgressProviderChildrenSetter : public engine::Behaviour {
public:
    std::vector<engine::Ref<ProgressProvider>> progressProviders;

    void onEnable() override;

    static void describe(engine::TypeBuilder<CompositeProgressProviderChildrenSetter>& type) {
        type.field("progressProviders",
                   &CompositeProgressProviderChildrenSetter::progressProviders);
    }
};

}  // namespace posegame
