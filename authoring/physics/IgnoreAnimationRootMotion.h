#pragma once
// Kit marker without behaviour: marks an animated object whose root motion
// level scripts ignore. Level templates carry it; nothing reads it.

#include "engine/core/Component.h"

namespace posegame {

class IgnoreAnimationRootMotion : public engine::Component {};

}  // namespace posegame
