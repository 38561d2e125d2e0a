#pragma once
// A scene-wired event carrying one 3D vector. A field type of components; invoked on the main
// thread.

#include "engine/core/Math.h"
#include "engine/reflect/Event.h"

namespace posegame {

using EventVector3 = engine::Event<engine::Vec3>;

}  // namespace posegame
