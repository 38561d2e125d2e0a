#pragma once
// A scene-wired event carrying one float: a provider's progress, eased and scaled by a
// ProgressListener. A field type of components; invoked on the main thread.

#include "engine/reflect/Event.h"

namespace posegame {

using ProgressListenerEvent = engine::Event<float>;

}  // namespace posegame
