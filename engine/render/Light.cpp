/*
 * Registers a light's four settings with the type builder, under the names content uses for them.
 */
#include "engine/render/Light.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Light::describe(TypeBuilder<Light>& type) {
    type.field("lightType", &Light::type_)
        .field("color", &Light::color_)
        .field("intensity", &Light::intensity_)
        .field("range", &Light::range_);
}

}  // namespace engine
