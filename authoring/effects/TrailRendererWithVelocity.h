#pragma once
// A line trail that drifts: each frame its points (except the first, which stays on the
// object) move against `velocity` × `velocityMultiplier`, a new point is dropped once the
// object is `minimumVertexDistance` from the newest, and points older than `lifetime` go.
// Draws through the LineRenderer on its object, in world space. Main thread, update phase.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"

#include <deque>
#include <vector>

namespace posegame {

class TrailRendererWithVelocity : public engine::Component {
public:
    /// Seconds a point lives.
    float lifetime = 5;
    float minimumVertexDistance = 0.1f;
    /// World units per second the points drift against.
    engine::Vec3 velocity{0};
    float velocityMultiplier = 1;
    /// The line renderer on the same object, found when created.
    engine::Ref<engine::LineRenderer> line;
    /// World points: index 0 is the object's position, then the newest to the oldest.
    std::vector<engine::Vec3> points;
    /// Game time each dropped point was made, oldest first (one per point after index 0).
    std::deque<double> spawnTimes;

    void awake() override;
    void update() override;

    void setVelocityMultiplier(float multiplier) { velocityMultiplier = multiplier; }
    /// Drops a point at `point` as the newest (index 1), made now.
    void AddPoint(engine::Vec3 point);
    /// Removes the oldest point and its time; nothing when only the first is left.
    void RemovePoint();

    static void describe(engine::TypeBuilder<TrailRendererWithVelocity>& type);
};

}  // namespace posegame
