#pragma once
// The Java side of the bridge: which classes exist, whether there is a current activity,
// and the answer to each call. Owned by AndroidBridge, called on the main thread only.

#include "engine/android/AndroidCall.h"

#include <string_view>
#include <vector>

namespace engine {

/// What Java gives back for one call: the result (null for none) and the messages it sends
/// to scene objects in reply.
struct JavaAnswer {
    JavaValue result;
    std::vector<AndroidMessage> messages;
};

class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;
    virtual bool hasClass(std::string_view className) const = 0;
    virtual bool hasCurrentActivity() const = 0;
    virtual JavaAnswer answer(const AndroidCall& call) = 0;
};

}  // namespace engine
