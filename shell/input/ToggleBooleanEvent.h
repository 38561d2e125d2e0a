#pragma once
// A scene-wired event carrying one bool (a switch turned on or off). A field type of
// components; invoked on the main thread.

#include "engine/reflect/Event.h"

namespace posegame {

using ToggleBooleanEvent = engine::Event<bool>;

}  // namespace posegame
