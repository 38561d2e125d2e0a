#pragma once
// IK scene action: when enabled, disables every IkBody of the enclosing level (the nearest
// Level above this object), on the level's object and below it to a depth of 15, inactive
// objects included. Main thread.

#include "engine/core/Behaviour.h"

namespace posegame {

class DisableAllChildrenIK : public engine::Behaviour {
public:
    /// How many levels below the level's object the search reaches.
    static constexpr int kSearchDepth = 15;

    void onEnable() override;
};

}  // namespace posegame
