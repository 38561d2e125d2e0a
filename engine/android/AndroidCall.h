#pragma once
// What crosses the Java bridge, as recorded for tests: a call into Java and a message that
// Java sends back to a named scene object. Plain values.

#include "engine/android/JavaValue.h"

#include <string>
#include <vector>

namespace engine {

enum class AndroidCallKind {
    Static,   ///< a static method of a class
    Activity  ///< an instance method of the current activity
};

/// The Java result type the caller converts the answer to.
enum class JavaReturn { Void, Bool, Int, Long, String };

struct AndroidCall {
    AndroidCallKind kind = AndroidCallKind::Static;
    std::string className;  ///< the class, or the current activity's class
    std::string method;
    std::vector<JavaValue> args;
    JavaReturn returns = JavaReturn::Void;
    double time = 0;  ///< scaled game time of the call, seconds
};

/// A message from Java: calls `method` with `text` on the scene object named `objectName`.
struct AndroidMessage {
    std::string objectName;
    std::string method;
    std::string text;

    bool operator==(const AndroidMessage&) const = default;
};

}  // namespace engine
