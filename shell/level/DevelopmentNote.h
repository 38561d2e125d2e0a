#pragma once
// A marker for designers' notes on a template; it does nothing.

#include "engine/core/Component.h"

namespace posegame {

class DevelopmentNote : public engine::Component {};

}  // namespace posegame
