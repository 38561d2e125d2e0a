/*
 * Maps each ValueKind to the word used for it in messages, which need not match the enumerator:
 * Quat gives "rotation" and Flags3 "axis flags". The strings are literals, so a caller may keep
 * the pointer and must not free it.
 */
#include "engine/reflect/ValueType.h"

namespace engine {

const char* kindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::String:
            return "string";
        case ValueKind::Enum:
            return "enum";
        case ValueKind::Vec2:
            return "Vec2";
        case ValueKind::Vec3:
            return "Vec3";
        case ValueKind::Vec4:
            return "Vec4";
        case ValueKind::Quat:
            return "rotation";
        case ValueKind::Color:
            return "colour";
        case ValueKind::Gradient:
            return "gradient";
        case ValueKind::Flags3:
            return "axis flags";
        case ValueKind::Ref:
            return "reference";
        case ValueKind::List:
            return "list";
        case ValueKind::Event:
            return "event";
    }
    // Reached only by a number outside the enumerators, such as a cast integer, so the result is
    // never null.
    return "value";
}

}  // namespace engine
