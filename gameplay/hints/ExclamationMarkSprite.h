#pragma once
// A marker for the exclamation-mark pictures on buttons; it does nothing.

#include "engine/core/Component.h"

namespace posegame {

class ExclamationMarkSprite : public engine::Component {};

}  // namespace posegame
