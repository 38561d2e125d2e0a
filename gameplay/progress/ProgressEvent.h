#pragma once
// A scene-wired event carrying one bool: a watched value entered (true) or left (false) a range. A
// field type of components; invoked on the main thread.

#include "engine/reflect/Event.h"

namespace posegame {

using ProgressEvent = engine::Event<bool>;

}  // namespace posegame
