#pragma once
// A marker component of the boot scene; it does nothing.

#include "engine/core/Component.h"

namespace posegame {

class Loader : public engine::Component {};

}  // namespace posegame
