/*
 * Formats the shared warning for a refused value; it only logs, so the caller must itself skip the
 * assignment.
 */
#include "engine/physics/PhysicsChecks.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace engine::detail {

void refuse(const Component& component, std::string_view field, std::string_view rule) {
    Log::warning(fmt::format("{} on '{}': {} must be {}; the value is ignored",
                             component.typeName(), component.name(), field, rule));
}

}  // namespace engine::detail
