/*
 * Converts single field values between JSON and C++ memory, choosing the conversion by the kind in
 * a ValueType and reaching the memory through an untyped pointer. Reading checks the JSON's form
 * first and throws ValueError; its subPath is extended as the error passes outward through lists,
 * so it leads to the failing element. Writing picks forms that reading accepts, such as short
 * decimals for floats and degrees for rotations, and throws std::logic_error for what it cannot
 * express. References and events are refused in both directions.
 */
#include "engine/assets/JsonValues.h"

#include "engine/core/Color.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueType.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Leaves subPath empty because only the callers know where the value sits; they add the position
// while the error passes through.
[[noreturn]] void mismatch(const char* expected, const Json& json) {
    throw ValueError{"", std::string("expected ") + expected + ", got " + describeJson(json)};
}

// Whole numbers are accepted as well. The value is read as a double so that the range can be
// checked before narrowing.
float readFloat(const Json& json) {
    if (!json.is_number()) {
        mismatch("a number", json);
    }
    double number = json.get<double>();
    // Without this test 1e39, a valid double, would reach a cast whose result is undefined for a
    // float.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        throw ValueError{"", "number " + json.dump() + " is out of range for a float"};
    }
    return static_cast<float>(number);
}

// Goes by how the number is written: 3 is accepted, 3.0 is not, as the parser stores it as
// floating point.
int readInt(const Json& json) {
    if (!json.is_number_integer()) {
        mismatch("a whole number", json);
    }
    // The parser stores non-negative numbers as unsigned. They are compared as such, because
    // 18446744073709551615 read as int64_t would turn into -1 and pass.
    if (json.is_number_unsigned() ? json.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                  : (json.get<int64_t>() < std::numeric_limits<int>::min() ||
                                     json.get<int64_t>() > std::numeric_limits<int>::max())) {
        throw ValueError{"", "number " + json.dump() + " is out of range for an int"};
    }
    return static_cast<int>(json.get<int64_t>());
}

template <int N>
glm::vec<N, float> readVector(const Json& json) {
    // Indexed by N, so the first two entries are only fillers for sizes that are not used.
    static const char* expected[] = {"", "", "an array of 2 numbers", "an array of 3 numbers",
                                     "an array of 4 numbers"};
    if (!json.is_array() || json.size() != N) {
        mismatch(expected[N], json);
    }
    glm::vec<N, float> result;
    for (int i = 0; i < N; ++i) {
        try {
            result[i] = readFloat(json[i]);
        } catch (ValueError& error) {
            // Names the failing element: a bad second number gives "/1". The bare throw passes on
            // the same, now changed, error object.
            error.subPath = "/" + std::to_string(i);
            throw;
        }
    }
    return result;
}

// Channels in array form may be any float, so colours beyond the 0 to 1 range can be read.
Color readColor(const Json& json) {
    if (json.is_string()) {
        // A string that is not a valid colour falls through to the mismatch at the end, as does an
        // array of the wrong length.
        if (auto color = Color::fromHex(json.get_ref<const std::string&>())) {
            return *color;
        }
    } else if (json.is_array() && json.size() == 4) {
        Vec4 v = readVector<4>(json);
        return Color(v.x, v.y, v.z, v.w);
    }
    mismatch("a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]", json);
}

// [{"time": t, "color": c}, ...] with every time within [0, 1].
Gradient readGradient(const Json& json) {
    if (!json.is_array()) {
        mismatch("a list of {\"time\", \"color\"} keys", json);
    }
    std::vector<GradientKey> keys;
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& key = json[i];
        std::string at = "/" + std::to_string(i);
        // A size of exactly 2 with both names present rules out extra keys, and makes the lookups
        // below valid on a const value.
        if (!key.is_object() || key.size() != 2 || !key.contains("time") ||
            !key.contains("color")) {
            throw ValueError{at, "expected {\"time\": t, \"color\": c}, got " + describeJson(key)};
        }
        GradientKey read;
        try {
            read.time = readFloat(key["time"]);
        } catch (ValueError& error) {
            error.subPath = at + "/time";
            throw;
        }
        // The limits themselves are allowed: 0 and 1 pass, 1.01 is refused.
        if (read.time < 0 || read.time > 1) {
            throw ValueError{at + "/time",
                             "a gradient key's time lies within [0, 1], got " + key["time"].dump()};
        }
        try {
            read.color = readColor(key["color"]);
        } catch (ValueError& error) {
            error.subPath = at + "/color";
            throw;
        }
        keys.push_back(read);
    }
    return Gradient(std::move(keys));
}

// {"x": bool, "y": bool, "z": bool}; an axis not named keeps its flag.
void readFlags(const Json& json, const ValueType& type, void* value) {
    if (!json.is_object()) {
        mismatch("axis flags {\"x\": bool, \"y\": bool, \"z\": bool}", json);
    }
    static const char* axes[] = {"x", "y", "z"};
    for (const auto& [key, flag] : json.items()) {
        // The position in `axes` doubles as the flag's index, so "z" sets flag 2. The order of the
        // names must match that of the flags.
        const char* const* axis = std::find(std::begin(axes), std::end(axes), key);
        if (axis == std::end(axes)) {
            throw ValueError{"/" + key, "axis flags name only x, y and z"};
        }
        if (!flag.is_boolean()) {
            throw ValueError{"/" + key, "expected true or false, got " + describeJson(flag)};
        }
        *type.flag(value, static_cast<int>(axis - std::begin(axes))) = flag.get<bool>();
    }
}

// The enum must be registered in `types`. Only names are accepted, never numbers, and an unknown
// name is answered with the list of valid ones.
int64_t readEnum(const Json& json, const ValueType& type, const TypeRegistry& types) {
    const EnumInfo* info = types.findEnum(type.cppType);
    if (!json.is_string()) {
        mismatch(("a value name of " + info->name).c_str(), json);
    }
    const auto& text = json.get_ref<const std::string&>();
    if (auto value = info->valueOf(text)) {
        return *value;
    }
    std::string names;
    for (const auto& [number, valueName] : info->values) {
        names += (names.empty() ? "" : ", ") + valueName;
    }
    throw ValueError{"", "'" + text + "' is not a value of " + info->name + " (" + names + ")"};
}

template <class T>
T& as(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& as(const void* value) {
    return *static_cast<const T*>(value);
}

// Tells whether a channel is one of the 256 steps a hex pair can hold, with a little room for
// rounding. 0.2 gives 51 and passes; 0.5 gives 127.5 and does not.
bool isByte(float channel) {
    float scaled = channel * 255.0f;
    return channel >= 0 && channel <= 1 && std::abs(scaled - std::round(scaled)) < 1e-3f;
}

// Uses the hex form only if all four channels fit it without loss, and otherwise writes the four
// numbers.
OrderedJson colorJson(const Color& color) {
    if (isByte(color.r) && isByte(color.g) && isByte(color.b) && isByte(color.a)) {
        std::string hex = color.toHex();
        // An opaque colour drops the alpha pair: the first 7 characters are "#RRGGBB".
        return color.a == 1.0f ? hex.substr(0, 7) : hex;
    }
    return {floatJson(color.r), floatJson(color.g), floatJson(color.b), floatJson(color.a)};
}

template <int N>
OrderedJson vectorJson(const glm::vec<N, float>& v) {
    OrderedJson result = OrderedJson::array();
    for (int i = 0; i < N; ++i) {
        result.push_back(floatJson(v[i]));
    }
    return result;
}

}  // namespace

// Names the kind of a value for error messages, with the length for arrays, since a wrong count is
// a common reason for a mismatch.
std::string describeJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array of " + std::to_string(json.size());
        case Json::value_t::object:
            return "an object";
        default:
            // All number types end up here; signed and unsigned integers both count as whole.
            return json.is_number_integer() ? "a whole number" : "a number";
    }
}

// `value` must point to a live object of the C++ type that `type` describes. Simple values are
// assigned only after a successful conversion, but a list is resized and filled in place, so a
// failure can leave it partly read.
void readPlainValue(const Json& json, const ValueType& type, void* value,
                    const TypeRegistry& types) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (!json.is_boolean()) {
                mismatch("true or false", json);
            }
            as<bool>(value) = json.get<bool>();
            return;
        case ValueKind::Int:
            as<int>(value) = readInt(json);
            return;
        case ValueKind::Float:
            as<float>(value) = readFloat(json);
            return;
        case ValueKind::Double:
            if (!json.is_number()) {
                mismatch("a number", json);
            }
            as<double>(value) = json.get<double>();
            return;
        case ValueKind::String:
            if (!json.is_string()) {
                mismatch("a string", json);
            }
            as<std::string>(value) = json.get<std::string>();
            return;
        case ValueKind::Enum:
            type.setEnumValue(value, readEnum(json, type, types));
            return;
        case ValueKind::Vec2:
            as<Vec2>(value) = readVector<2>(json);
            return;
        case ValueKind::Vec3:
            as<Vec3>(value) = readVector<3>(json);
            return;
        case ValueKind::Vec4:
            as<Vec4>(value) = readVector<4>(json);
            return;
        case ValueKind::Quat:
            // The file holds three Euler angles, not the four quaternion components; eulerJson is
            // the counterpart.
            as<Quat>(value) = math::fromEuler(readVector<3>(json));
            return;
        case ValueKind::Color:
            as<Color>(value) = readColor(json);
            return;
        case ValueKind::Gradient:
            as<Gradient>(value) = readGradient(json);
            return;
        case ValueKind::Flags3:
            readFlags(json, type, value);
            return;
        case ValueKind::List:
            if (!json.is_array()) {
                mismatch("an array", json);
            }
            // Resized first so that each element has memory to be read into; surplus old elements
            // are dropped.
            type.resize(value, json.size());
            for (size_t i = 0; i < json.size(); ++i) {
                try {
                    readPlainValue(json[i], *type.element, type.at(value, i), types);
                } catch (ValueError& error) {
                    // Put in front of what the inner call reported: in a list of vectors, a bad
                    // second number in the third one becomes "/2/1".
                    error.subPath = "/" + std::to_string(i) + error.subPath;
                    throw;
                }
            }
            return;
        case ValueKind::Ref:
        case ValueKind::Event:
            break;
    }
    throw ValueError{"", "references and events are not plain values"};
}

// The counterpart of readPlainValue, with the same demand on `value`. Nothing is modified; the
// const_casts below only serve accessors that take a mutable pointer.
OrderedJson writePlainValue(const ValueType& type, const void* value, const TypeRegistry& types) {
    switch (type.kind) {
        case ValueKind::Bool:
            return as<bool>(value);
        case ValueKind::Int:
            return as<int>(value);
        case ValueKind::Float:
            return floatJson(as<float>(value));
        case ValueKind::Double:
            return as<double>(value);
        case ValueKind::String:
            return as<std::string>(value);
        case ValueKind::Enum: {
            int64_t number = type.enumValue(value);
            const EnumInfo* info = types.findEnum(type.cppType);
            if (const std::string* name = info->nameOf(number)) {
                return *name;
            }
            // readEnum accepts names only, so a number written in its place could not be read
            // back.
            throw std::logic_error("Value " + std::to_string(number) + " of enum " + info->name +
                                   " has no name and cannot be written");
        }
        case ValueKind::Vec2:
            return vectorJson<2>(as<Vec2>(value));
        case ValueKind::Vec3:
            return vectorJson<3>(as<Vec3>(value));
        case ValueKind::Vec4:
            return vectorJson<4>(as<Vec4>(value));
        case ValueKind::Quat:
            return eulerJson(as<Quat>(value));
        case ValueKind::Color:
            return colorJson(as<Color>(value));
        case ValueKind::Gradient: {
            OrderedJson keys = OrderedJson::array();
            for (const GradientKey& key : as<Gradient>(value).keys()) {
                // The nested braces build an object with two keys, the form readGradient requires.
                keys.push_back({{"time", floatJson(key.time)}, {"color", colorJson(key.color)}});
            }
            return keys;
        }
        case ValueKind::Flags3: {
            void* flags = const_cast<void*>(value);
            // All three axes are written, although readFlags would accept fewer and keep the rest.
            return {{"x", *type.flag(flags, 0)},
                    {"y", *type.flag(flags, 1)},
                    {"z", *type.flag(flags, 2)}};
        }
        case ValueKind::List: {
            OrderedJson list = OrderedJson::array();
            for (size_t i = 0, n = type.size(value); i < n; ++i) {
                list.push_back(
                    writePlainValue(*type.element, type.at(const_cast<void*>(value), i), types));
            }
            return list;
        }
        case ValueKind::Ref:
        case ValueKind::Event:
            break;
    }
    // Also reached from a list whose elements are references; ContentWriter::writeValue takes such
    // lists apart before they get here.
    throw std::logic_error("writePlainValue: references and events are written by the writer");
}

// Converts through the shortest decimal text that identifies the float. Widening 0.1f directly
// would print as 0.10000000149011612, whereas "0.1" parsed as a double prints as 0.1.
OrderedJson floatJson(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, result.ptr, shortest);
    return shortest;
}

// Writes degrees rounded to three decimals, which hides the noise of the conversion from a
// quaternion but makes the stored rotation approximate.
OrderedJson eulerJson(Quat rotation) {
    Vec3 degrees = math::toEuler(rotation);
    OrderedJson result = OrderedJson::array();
    for (int i = 0; i < 3; ++i) {
        double rounded = std::round(double(degrees[i]) * 1000.0) / 1000.0;
        // Rounding can reach a full turn: 359.9996 becomes 360 and is written as 0. The test for
        // zero also catches -0.0, which compares equal to 0.0 and would otherwise appear with its
        // sign.
        if (rounded >= 360.0 || rounded == 0.0) {
            rounded = rounded >= 360.0 ? rounded - 360.0 : 0.0;
        }
        result.push_back(rounded);
    }
    return result;
}

}  // namespace engine
