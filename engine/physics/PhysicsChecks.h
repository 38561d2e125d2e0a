#pragma once
// Internal to engine/physics: refusal of values that would corrupt the simulation (non-finite
// numbers, non-positive masses), with a warning naming the component and the field.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cmath>
#include <string_view>

namespace engine::detail {

/// Logs "<Type> on '<object>': <field> must be <rule>; the value is ignored".
void refuse(const Component& component, std::string_view field, std::string_view rule);

inline bool acceptFinite(const Component& component, std::string_view field, Vec3 value) {
    if (math::isFinite(value)) {
        return true;
    }
    refuse(component, field, "finite");
    return false;
}

inline bool acceptFinite(const Component& component, std::string_view field, Quat value) {
    if (math::isFinite(value) && glm::length(value) > math::kEpsilon) {
        return true;
    }
    refuse(component, field, "a finite rotation");
    return false;
}

inline bool acceptFinite(const Component& component, std::string_view field, float value) {
    if (std::isfinite(value)) {
        return true;
    }
    refuse(component, field, "finite");
    return false;
}

}  // namespace engine::detail
