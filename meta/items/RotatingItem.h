#pragma once
// Turns its object about an axis of its own space at 50 degrees per second (an item on show).
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class RotatingItem : public engine::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 50;

    /// The axis, in the object's own space; a zero vector becomes the up axis at start.
    engine::Vec3 rotationNormal{0};

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<RotatingItem>& type) {
        type.field("rotationNormal", &RotatingItem::rotationNormal);
    }
};

}  // namespace posegame
