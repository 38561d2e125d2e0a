#pragma once
// A scene-wired event carrying one float (a movement along one touch axis). A field type of
// components; invoked on the main thread.

#include "engine/reflect/Event.h"

namespace posegame {

using TouchAxisMovedEvent = engine::Event<float>;

}  // namespace posegame
