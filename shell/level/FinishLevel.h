#pragma once
// Finishes the level above it, with success or failure, when its object is enabled; nothing
// outside a level. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class FinishLevel : public engine::Behaviour {
public:
    bool finishWithSuccess = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<FinishLevel>& type) {
        type.field("finishWithSuccess", &FinishLevel::finishWithSuccess);
    }
};

}  // namespace posegame
