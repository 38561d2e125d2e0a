#pragma once
// A scene-wired event carrying one float: each step of a TriggerEventWithEaseValue tween. A field
// type of components; invoked on the main thread.

#include "engine/reflect/Event.h"

namespace posegame {

using FloatEaseValueEvent = engine::Event<float>;

}  // namespace posegame
