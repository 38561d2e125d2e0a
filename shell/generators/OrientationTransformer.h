#pragma once
// Maps positions and rotations of a straight level space (z: the distance travelled) onto a
// real track. A scene component held by the level generator; queries are pure and may be
// asked at any time on the main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace posegame {

class OrientationTransformer : public engine::Component {
public:
    /// How far sideways (world units) a position may lie from the track to be near it.
    static constexpr float kAffinityDistance = 2;

    virtual engine::Vec3 transformPosition(engine::Vec3 position) = 0;
    /// Unit direction of travel at a level-space position.
    virtual engine::Vec3 getTangent(engine::Vec3 position) = 0;
    virtual engine::Vec3 getNormal(engine::Vec3 position) = 0;
    virtual engine::Quat transformRotation(engine::Vec3 position, engine::Quat rotation) = 0;
    /// Distance along the track of a position.
    virtual float getDistance(engine::Vec3 position) = 0;
    virtual engine::Vec3 getNormalAtDistance(float distance) = 0;
    virtual engine::Vec3 getTangentAtDistance(float distance) = 0;
    virtual engine::Vec3 getPositionAtDistance(float distance) = 0;
    /// The position lies within kAffinityDistance (sideways) of the track.
    virtual bool isWithinAffinity(engine::Vec3 position) = 0;
};

}  // namespace posegame
