#pragma once
// A SyncTransforms that, when enabled, picks its own pair: the camera's transform (`from`,
// preferring a camera whose object name contains "Main") and its own (`to`); the inherited
// per-frame copy then keeps the object with the camera. Main thread.

#include "gameplay/rigs/SyncTransforms.h"

namespace posegame {

class SyncTransformWithCamera : public SyncTransforms {
public:
    void onEnable() override;
};

}  // namespace posegame
