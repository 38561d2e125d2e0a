#pragma once
// Kit marker without behaviour: marks a body whose velocity level scripts leave
// alone. Level templates carry it; nothing reads it.

#include "engine/core/Component.h"

namespace posegame {

class KeepRigidbodyVerlocityStatic : public engine::Component {};

}  // namespace posegame
