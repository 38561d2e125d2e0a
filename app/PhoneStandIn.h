#pragma once
// Puts a phone described by a device file in place of the desktop's SDK stand-ins: the Java
// side and the Western SDK of a World answer as the profile says. Call before the game boots.

#include "engine/android/DeviceProfile.h"
#include "engine/core/World.h"

namespace app {

class PhoneStandIn {
public:
    static void install(engine::World& world, const engine::DeviceProfile& profile);
};

}  // namespace app
