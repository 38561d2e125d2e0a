#pragma once
// A value crossing the Java bridge: an argument of a Java call or its result. Java null is
// std::monostate (also "no answer"); ints are 32-bit and longs 64-bit as in Java; a map is
// a java.util.HashMap of strings.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using JavaMap = std::map<std::string, std::string>;
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, JavaMap>;

/// "null", "bool", "int", "long", "double", "string" or "map" (for log lines).
std::string_view javaTypeName(const JavaValue& value);

}  // namespace engine
