#pragma once
// Moves its own object out of the level it sits in, under the level's parent (a scene root
// when the level is one), when it is enabled, so that it survives the level's unload.
// Main thread only.

#include "engine/core/Behaviour.h"

namespace posegame {

class SetSceneParent : public engine::Behaviour {
public:
    void onEnable() override;
};

}  // namespace posegame
