#pragma once
// Sets the engine's time scale when its object is enabled. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetTimeScale : public engine::Behaviour {
public:
    float timeScale = 1;

    void onEnable() override { world().time().setTimeScale(timeScale); }

    static void describe(engine::TypeBuilder<SetTimeScale>& type) {
        type.field("timeScale", &SetTimeScale::timeScale);
    }
};

}  // namespace posegame
