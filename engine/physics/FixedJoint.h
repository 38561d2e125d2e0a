#pragma once
// A joint that holds its body rigidly to the connected body (or to the world) in the relative
// pose they had when it was built.

#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint final : public Joint {};

}  // namespace engine
