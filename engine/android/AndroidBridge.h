#pragma once
// The Java bridge: finds Java classes by name and the current activity, calls their static
// and instance methods, and hands the messages Java sends back to named scene objects to the
// World's MessageQueue (delivered on the main thread next frame). Records every call and
// message for tests. A World service (world.service<AndroidBridge>()); its Java side is the
// desktop one until setRuntime. Main thread only.

#include "engine/android/AndroidCall.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/World.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class AndroidBridge;

/// A Java class that was found. Made only by AndroidBridge::findClass.
class JavaClass {
public:
    const std::string& name() const { return name_; }

private:
    friend class AndroidBridge;
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

/// A Java object the game holds: the current activity. Made only by AndroidBridge.
class JavaObject {
public:
    const std::string& className() const { return className_; }

private:
    friend class AndroidBridge;
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    std::string className_;
};

class AndroidBridge : public WorldService {
public:
    /// The engine's Java player class, whose static field "currentActivity" is the activity.
    static constexpr std::string_view kPlayerClass = "com.posegame.engine.PlayerActivity";

    explicit AndroidBridge(World& world);

    /// Replaces the Java side; returns it for scripting.
    template <class R>
    R& setRuntime(std::unique_ptr<R> runtime) {
        R& result = *runtime;
        runtime_ = std::move(runtime);
        return result;
    }
    /// The class of that name, or nothing when Java has no such class.
    std::optional<JavaClass> findClass(std::string_view className) const;
    /// The static field "currentActivity" of the player class, or nothing when it is null.
    std::optional<JavaObject> currentActivity() const;

    /// Calls static `method` of `javaClass` with `args` in order. R is void, bool, int32_t,
    /// int64_t or std::string; a missing answer gives R's default, and an answer of another
    /// type is logged as an error and gives the default too.
    template <class R = void>
    R callStatic(const JavaClass& javaClass, std::string_view method,
                 std::vector<JavaValue> args = {});
    /// Calls instance `method` of `object` (the current activity), as callStatic.
    template <class R = void>
    R call(const JavaObject& object, std::string_view method, std::vector<JavaValue> args = {});

    /// Java sends `message` to a scene object; it is delivered in the next frame.
    void sendMessage(AndroidMessage message);

    const std::vector<AndroidCall>& calls() const { return calls_; }
    /// Every message Java sent, in order.
    const std::vector<AndroidMessage>& messages() const { return messages_; }
    void clearRecords();

private:
    /// Records and answers one call; the result holds the alternative of `returns`.
    JavaValue invoke(AndroidCallKind kind, const std::string& className, std::string_view method,
                     std::vector<JavaValue> args, JavaReturn returns);

    World& world_;
    std::unique_ptr<JavaRuntime> runtime_;
    std::vector<AndroidCall> calls_;
    std::vector<AndroidMessage> messages_;
};

namespace detail {

template <class R>
constexpr JavaReturn javaReturnOf() {
    if constexpr (std::is_void_v<R>) {
        return JavaReturn::Void;
    } else if constexpr (std::is_same_v<R, bool>) {
        return JavaReturn::Bool;
    } else if constexpr (std::is_same_v<R, int32_t>) {
        return JavaReturn::Int;
    } else if constexpr (std::is_same_v<R, int64_t>) {
        return JavaReturn::Long;
    } else {
        static_assert(std::is_same_v<R, std::string>,
                      "Java calls return void, bool, int32_t, int64_t or std::string");
        return JavaReturn::String;
    }
}

}  // namespace detail

template <class R>
R AndroidBridge::callStatic(const JavaClass& javaClass, std::string_view method,
                            std::vector<JavaValue> args) {
    JavaValue result = invoke(AndroidCallKind::Static, javaClass.name(), method, std::move(args),
                              detail::javaReturnOf<R>());
    if constexpr (!std::is_void_v<R>) {
        return std::get<R>(std::move(result));
    }
}

template <class R>
R AndroidBridge::call(const JavaObject& object, std::string_view method,
                      std::vector<JavaValue> args) {
    JavaValue result = invoke(AndroidCallKind::Activity, object.className(), method,
                              std::move(args), detail::javaReturnOf<R>());
    if constexpr (!std::is_void_v<R>) {
        return std::get<R>(std::move(result));
    }
}

}  // namespace engine
