#pragma once
// Marks its object as one the camera should keep in view: a CameraMultiTargetDefinition
// collects the marked objects among its own when asked (findChildCameraObjects).

#include "engine/core/Component.h"

namespace posegame {

class CameraObject : public engine::Component {};

}  // namespace posegame
