/*
 * Looks up, once per bridge, the Java class and activity that the call templates in the header
 * use.
 */
#include "publisher/zq/AndroidBridge.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace posegame::zq {

namespace {

std::string& fallbackClassName() {
    // Made on first use, so setting the name works even during static initialisation.
    static std::string name(AndroidBridge::kDefaultFallbackBridgeClass);
    return name;
}

}  // namespace

void AndroidBridge::setFallbackBridgeClass(std::string className) {
    fallbackClassName() = std::move(className);
}

const std::string& AndroidBridge::fallbackBridgeClass() {
    return fallbackClassName();
}

std::optional<engine::JavaClass> AndroidBridge::findBridgeClass(std::string_view className) const {
    std::optional<engine::JavaClass> found = java().findClass(className);
    if (!found) {
        engine::Log::warning("AndroidBridge:OnsingletonInit can't find '" + std::string(className) +
                             "'");
    }
    return found;
}

void AndroidBridge::OnSingletonInit() {
    // Must come first, because java() reaches the engine's bridge through world_.
    world_ = engine::World::current();
    androidBridgeClass_ = findBridgeClass(kBridgeClass);
    if (!androidBridgeClass_) {
        androidBridgeClass_ = findBridgeClass(fallbackBridgeClass());
    }
    curActivity_ = java().currentActivity();
    // The call templates dereference curActivity_ without a check, so a bridge without an activity
    // must not come into use.
    if (!curActivity_) {
        throw std::runtime_error("AndroidManger curActivity is null !");
    }
}

}  // namespace posegame::zq
