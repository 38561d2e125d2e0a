#pragma once
// A yes/no condition that a progress provider may consult (the IK pose provider accepts one).
// Abstract; placed in level templates. Main thread.

#include "engine/core/Behaviour.h"

namespace posegame {

class ProgressCondition : public engine::Behaviour {
public:
    virtual bool checkProgressCondition() = 0;
};

}  // namespace posegame
