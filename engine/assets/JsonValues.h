#pragma once
// Conversions between content JSON and the plain value kinds (everything but references and
// events), shared by the content reader and writer of this module.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class TypeRegistry;
struct ValueType;

/// A value that does not fit its field; `subPath` is relative to the value ("/2" in a list).
struct ValueError {
    std::string subPath;
    std::string reason;
};

/// Reads `json` into `value` of the plain kind (or list of a plain kind) `type`; throws
/// ValueError when it does not fit.
void readPlainValue(const nlohmann::json& json, const ValueType& type, void* value,
                    const TypeRegistry& types);
/// The JSON of `value`; floats with the fewest digits that read back the same, rotations as
/// Euler degrees.
nlohmann::ordered_json writePlainValue(const ValueType& type, const void* value,
                                       const TypeRegistry& types);

/// The JSON number that reads back as exactly `value`, written short ("0.1", not "0.100000001").
nlohmann::ordered_json floatJson(float value);
/// Euler degrees of `rotation`, rounded so that writing the same rotation twice gives one text.
nlohmann::ordered_json eulerJson(Quat rotation);
/// "a string", "a number", ... for messages.
std::string describeJson(const nlohmann::json& json);

}  // namespace engine
