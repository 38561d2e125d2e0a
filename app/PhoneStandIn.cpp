/*
 * Replaces the runtime behind the Android bridge and the backend behind the Western SDK with ones
 * built from the profile, handing ownership of each to its service.
 */
#include "app/PhoneStandIn.h"

#include "app/DeviceWesternSdkBackend.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/DeviceJavaRuntime.h"

#include <memory>

namespace app {

void PhoneStandIn::install(engine::World& world, const engine::DeviceProfile& profile) {
    world.service<engine::AndroidBridge>().setRuntime(
        std::make_unique<engine::DeviceJavaRuntime>(profile));
    world.service<engine::WesternSdk>().setBackend(
        std::make_unique<DeviceWesternSdkBackend>(profile.westernConfig));
}

}  // namespace app
