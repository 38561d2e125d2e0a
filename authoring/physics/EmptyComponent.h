#pragma once
// Kit marker without behaviour: a placeholder that level templates carry.
// Level templates carry it; nothing reads it.

#include "engine/core/Component.h"

namespace posegame {

class EmptyComponent : public engine::Component {};

}  // namespace posegame
