#pragma once
// A polyline sampled from a BezierPath, with a direction, a normal, the distance travelled and
// the time (distance / length) at each vertex; answers queries at a distance or time along it
// and closest-point queries. A value type, built once and shared read-only; main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/path/EndOfPathInstruction.h"
#include "engine/path/PathSpace.h"

#include <vector>

namespace engine {

class BezierPath;

class VertexPath {
public:
    /// Samples `bezier` so that the direction turns by at most `maxAngleError` degrees between
    /// vertices and no two vertices inside a segment are closer than `minVertexDistance`
    /// (anchors are always vertices). Negative settings count as 0.
    explicit VertexPath(const BezierPath& bezier, float maxAngleError = 0.3f,
                        float minVertexDistance = 0);
    /// The same, with the bezier's points local to `owner`: the path is read through the
    /// owner's current transform, so it moves with its object, while distances stay as measured
    /// with the owner's placement at construction. Once the owner is destroyed the path reads
    /// in its local space.
    VertexPath(const BezierPath& bezier, const Transform& owner, float maxAngleError = 0.3f,
               float minVertexDistance = 0);

    PathSpace space() const { return space_; }
    bool isClosedLoop() const { return isClosedLoop_; }
    /// Total length, in world units as the owner stood when the path was built.
    float length() const { return length_; }
    /// The path's up direction (world): the owner's up, or +Y.
    Vec3 up() const;

    // Per vertex, by index 0 .. numPoints() - 1 (a closed loop repeats its start at the end).
    int numPoints() const { return static_cast<int>(localPoints_.size()); }
    /// World position of vertex `index`.
    Vec3 point(int index) const;
    Vec3 localPoint(int index) const { return localPoints_.at(index); }
    /// World direction of travel (unit).
    Vec3 tangent(int index) const;
    /// World normal (unit, perpendicular to the tangent; to the right of the direction of
    /// travel in the horizontal space and, before `globalNormalsAngle`, for level 3D paths).
    Vec3 normal(int index) const;
    Vec3 localNormal(int index) const { return localNormals_.at(index); }
    /// Distance along the path from the start to vertex `index`.
    float distance(int index) const { return distances_.at(index); }
    /// distance(index) / length(), 0 for a path of length 0.
    float time(int index) const { return times_.at(index); }

    // Along the path. `end` decides what a distance outside 0 .. length() (a time outside
    // 0 .. 1) means; a loop at exactly the length is back at the start.
    Vec3 pointAtDistance(float distance,
                         EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 pointAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 directionAtDistance(float distance,
                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 directionAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 normalAtDistance(float distance,
                          EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 normalAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// Forward along the direction of travel, up along the normal.
    Quat rotationAtDistance(float distance,
                            EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quat rotationAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // Closest to a world point; of several equally near places the one nearest the start.
    Vec3 closestPointOnPath(Vec3 worldPoint) const;
    float closestDistanceAlongPath(Vec3 worldPoint) const;
    float closestTimeOnPath(Vec3 worldPoint) const;

private:
    /// Where a time falls: between vertex `index` and the next, `fraction` of the way.
    struct Place {
        int index;
        float fraction;
    };

    VertexPath(const BezierPath& bezier, const Transform* owner, float maxAngleError,
               float minVertexDistance);
    void sample(const BezierPath& bezier, float maxAngleError, float minVertexDistance);
    void computeNormals(float globalNormalsAngle);
    void measure();
    Place placeAtTime(float time, EndOfPathInstruction end) const;
    Place closestPlace(Vec3 worldPoint) const;
    Mat4 localToWorld() const;
    Vec3 toWorldDirection(Vec3 localDirection) const;

    PathSpace space_ = PathSpace::Xyz;
    bool isClosedLoop_ = false;
    Ref<const Transform> owner_;
    std::vector<Vec3> localPoints_;
    std::vector<Vec3> localTangents_;
    std::vector<Vec3> localNormals_;
    std::vector<float> distances_;
    std::vector<float> times_;
    float length_ = 0;
};

}  // namespace engine
