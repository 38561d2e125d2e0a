#pragma once
// A marker that level templates place on steps moved by scene events; it has no behaviour.

#include "engine/core/Component.h"

namespace posegame {

class TransformCutScene : public engine::Component {};

}  // namespace posegame
