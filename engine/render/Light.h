#pragma once
// A light on a scene object: directional (along the object's +Z) or a point light at its
// position reaching `range` world units. Plain settings read by rendering. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Multiplies the colour; 1 is the usual brightness.
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    /// Reach of a point light in world units.
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }

    /// Content names the type "lightType" ("type" names the component).
    static void describe(TypeBuilder<Light>& type);

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1;
    float range_ = 10;
};

}  // namespace engine
