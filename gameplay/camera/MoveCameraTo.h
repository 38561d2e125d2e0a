#pragma once
// Camera action: when enabled, puts the main camera at this object's position. Main thread.

#include "engine/core/Behaviour.h"

namespace posegame {

class MoveCameraTo : public engine::Behaviour {
public:
    void onEnable() override;
};

}  // namespace posegame
