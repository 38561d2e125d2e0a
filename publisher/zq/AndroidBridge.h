#pragma once
// The publisher layer's way to the Java side: static methods of the SDK's bridge class (or
// of the fallback class, or else the current activity's methods of the same name) and
// instance methods of the current activity, over the engine's Java bridge. One per World
// (AndroidBridge::Instance(), made on the first Java call). Main thread only.

#include "engine/android/AndroidBridge.h"
#include "publisher/zq/Singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posegame::zq {

class AndroidBridge : public Singleton<AndroidBridge> {
public:
    /// The Java class holding the SDK's static methods.
    static constexpr std::string_view kBridgeClass = "com.tarquel.game.AndroidBridge";
    /// The class tried when kBridgeClass is missing, unless setFallbackBridgeClass says
    /// otherwise.
    static constexpr std::string_view kDefaultFallbackBridgeClass = "com.tarquel.sdk.AndroidBridge";

    /// The fallback class for bridges made from now on (the SDK's build decides its name).
    static void setFallbackBridgeClass(std::string className);
    static const std::string& fallbackBridgeClass();

    /// Finds the bridge class (warning for each class missing) and the current activity;
    /// throws std::runtime_error "AndroidManger curActivity is null !" without one.
    void OnSingletonInit() override;

    /// Static method `funName` of the bridge class with `args` in order, or the activity's
    /// method of that name when no bridge class was found. R is void, bool, int32_t,
    /// int64_t or std::string; Java's answer converted to R.
    template <class R = void>
    R CallFun(std::string_view funName, std::vector<engine::JavaValue> args = {});
    /// Instance method `funName` of the current activity.
    template <class R = void>
    R CallActivityFun(std::string_view funName, std::vector<engine::JavaValue> args = {});

    /// The bridge class found, or nothing (calls then go to the activity).
    const std::optional<engine::JavaClass>& androidBridgeClass() const {
        return androidBridgeClass_;
    }

private:
    engine::AndroidBridge& java() const { return world_->service<engine::AndroidBridge>(); }
    std::optional<engine::JavaClass> findBridgeClass(std::string_view className) const;

    engine::World* world_ = nullptr;
    std::optional<engine::JavaObject> curActivity_;
    std::optional<engine::JavaClass> androidBridgeClass_;
};

template <class R>
R AndroidBridge::CallFun(std::string_view funName, std::vector<engine::JavaValue> args) {
    if (androidBridgeClass_) {
        return java().callStatic<R>(*androidBridgeClass_, funName, std::move(args));
    }
    return java().call<R>(*curActivity_, funName, std::move(args));
}

template <class R>
R AndroidBridge::CallActivityFun(std::string_view funName, std::vector<engine::JavaValue> args) {
    return java().call<R>(*curActivity_, funName, std::move(args));
}

}  // namespace posegame::zq
