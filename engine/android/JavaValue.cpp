/*
 * Names the type a JavaValue currently holds.
 */
#include "engine/android/JavaValue.h"

#include <array>

namespace engine {

std::string_view javaTypeName(const JavaValue& value) {
    // Must follow the order of the variant's alternatives, because index() selects the name.
    static constexpr std::array<std::string_view, 7> kNames = {"null",   "bool",   "int", "long",
                                                               "double", "string", "map"};
    return kNames[value.index()];
}

}  // namespace engine
