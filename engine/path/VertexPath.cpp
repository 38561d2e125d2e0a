/*
 * Turns a bezier path into a polyline and answers queries on it. Construction has a fixed order:
 * sample() fills the local points and tangents, measure() derives distances and times from the
 * points, and computeNormals() needs both tangents and times. A query by distance becomes one by
 * time; placeAtTime() or closestPlace() then reduces it to a pair of neighbouring vertices and a
 * fraction, by which the stored values are mixed. Points and directions are kept in local space
 * and go through the owner's current transform on the way out.
 */
#include "engine/path/VertexPath.h"

#include "engine/path/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Deeper than this a segment is not split further (2^12 pieces), whatever the settings.
constexpr int kMaxDepth = 12;
// Turns below this many degrees are rounding noise of the curve's evaluation, not curvature.
constexpr float kNoiseDegrees = 1e-4f;

struct Sample {
    int segment;
    float t;
};

// Angle in degrees between two directions, accurate for the tiny angles sampling compares.
float turnAngle(Vec3 a, Vec3 b) {
    // The inputs need not be unit vectors, and a zero vector gives an angle of 0.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * math::kRadToDeg;
}

// Halves a segment's parameter range until each piece is straight enough or too short to split. It
// keeps references to the path and the output list, so both must outlive it.
class Sampler {
public:
    // An angle setting of 0 is raised to kNoiseDegrees, as rounding alone could otherwise split a
    // straight segment down to the full depth.
    Sampler(const BezierPath& bezier, float maxAngleError, float minVertexDistance,
            std::vector<Sample>& out)
        : bezier_(bezier),
          maxAngle_(std::max(kNoiseDegrees, maxAngleError)),
          minDistance_(std::max(0.0f, minVertexDistance)),
          out_(out) {}

    /// Appends the samples of `segment` after its start, its end included.
    void addSegment(int segment) {
        segment_ = segment;
        subdivide(0, 1, 0);
    }

private:
    // Only the end of an unsplit piece is written, and the left half goes first, so samples come
    // out in rising t with no duplicates at the joins. A segment split once adds t = 0.5, then t =
    // 1.
    void subdivide(float t0, float t1, int depth) {
        float middle = (t0 + t1) * 0.5f;
        if (depth < kMaxDepth && shouldSplit(t0, t1)) {
            subdivide(t0, middle, depth + 1);
            subdivide(middle, t1, depth + 1);
            return;
        }
        out_.push_back({segment_, t1});
    }

    // Split while the curve between t0 and t1 turns by more than the allowed error and the two
    // halves would keep the minimum spacing. The turn is that of the direction from end to end,
    // or that of four chords along the way when larger (an S bend whose ends run parallel).
    bool shouldSplit(float t0, float t1) const {
        Vec3 p[5];
        for (int k = 0; k < 5; ++k) {
            p[k] = bezier_.pointOnSegment(segment_, t0 + (t1 - t0) * 0.25f * k);
        }
        // p[2] is where the split would fall, so these are the chords of the two halves. Spacing
        // wins over the angle: a sharp bend that is too short stays whole. With a minimum of 0
        // this test never stops a split.
        if (glm::length(p[2] - p[0]) < minDistance_ || glm::length(p[4] - p[2]) < minDistance_) {
            return false;
        }
        float chordTurn = 0;
        for (int k = 1; k < 4; ++k) {
            // Turns add up without sign: 10 degrees left followed by 10 right count as 20 and do
            // not cancel.
            chordTurn += turnAngle(p[k] - p[k - 1], p[k + 1] - p[k]);
        }
        float turn = std::max(chordTurn, turnAngle(bezier_.derivativeOnSegment(segment_, t0),
                                                   bezier_.derivativeOnSegment(segment_, t1)));
        return turn > maxAngle_;
    }

    const BezierPath& bezier_;
    float maxAngle_;
    float minDistance_;
    std::vector<Sample>& out_;
    int segment_ = 0;
};

// Normal of a horizontal direction: to its right, in the plane.
Vec3 planarNormal(Vec3 tangent) {
    // A vertical direction has no right side in the plane, so the cross product is zero and the
    // fixed right axis stands in.
    Vec3 normal = math::normalizedOrZero(glm::cross(math::kUp, tangent));
    return normal == Vec3(0) ? math::kRight : normal;
}

// Reflects `v` in the plane perpendicular to `axis`; `axisLengthSquared` = |axis|^2 > 0.
Vec3 reflect(Vec3 v, Vec3 axis, float axisLengthSquared) {
    return v - (2 / axisLengthSquared) * glm::dot(axis, v) * axis;
}

}  // namespace

VertexPath::VertexPath(const BezierPath& bezier, float maxAngleError, float minVertexDistance)
    : VertexPath(bezier, nullptr, maxAngleError, minVertexDistance) {}

VertexPath::VertexPath(const BezierPath& bezier, const Transform& owner, float maxAngleError,
                       float minVertexDistance)
    : VertexPath(bezier, &owner, maxAngleError, minVertexDistance) {}

VertexPath::VertexPath(const BezierPath& bezier, const Transform* owner, float maxAngleError,
                       float minVertexDistance)
    : space_(bezier.space()), isClosedLoop_(bezier.isClosed()), owner_(owner) {
    sample(bezier, maxAngleError, minVertexDistance);
    measure();
    computeNormals(bezier.globalNormalsAngle());
}

void VertexPath::sample(const BezierPath& bezier, float maxAngleError, float minVertexDistance) {
    // The path's start is put in here because addSegment() leaves out the start of its segment.
    std::vector<Sample> samples{{0, 0}};
    Sampler sampler(bezier, maxAngleError, minVertexDistance, samples);
    for (int segment = 0; segment < bezier.numSegments(); ++segment) {
        sampler.addSegment(segment);
    }
    for (const Sample& sample : samples) {
        localPoints_.push_back(bezier.pointOnSegment(sample.segment, sample.t));
        localTangents_.push_back(
            math::normalizedOrZero(bezier.derivativeOnSegment(sample.segment, sample.t)));
    }
    // Where a control point sits on its anchor the curve has no derivative: use the chord.
    int count = numPoints();
    for (int i = 0; i < count; ++i) {
        if (localTangents_[i] != Vec3(0)) {
            continue;
        }
        // The last vertex has no successor and takes the chord leading to it. If that neighbour
        // lies at the same place, the forward axis is used, so no tangent stays zero.
        Vec3 chord = i + 1 < count ? localPoints_[i + 1] - localPoints_[i]
                                   : localPoints_[i] - localPoints_[i - 1];
        localTangents_[i] = math::normalizedOrZero(chord);
        if (localTangents_[i] == Vec3(0)) {
            localTangents_[i] = math::kForward;
        }
    }
}

void VertexPath::measure() {
    // Measuring through the owner's matrix makes its scale count: 10 local units under a uniform
    // scale of 2 give a length of 20.
    Mat4 toWorld = localToWorld();
    distances_.assign(localPoints_.size(), 0);
    Vec3 previous = Vec3(toWorld * Vec4(localPoints_[0], 1));
    for (size_t i = 1; i < localPoints_.size(); ++i) {
        Vec3 current = Vec3(toWorld * Vec4(localPoints_[i], 1));
        distances_[i] = distances_[i - 1] + glm::length(current - previous);
        previous = current;
    }
    length_ = distances_.back();
    times_.resize(distances_.size());
    for (size_t i = 0; i < distances_.size(); ++i) {
        times_[i] = length_ > 0 ? distances_[i] / length_ : 0;
    }
    if (length_ > 0) {
        times_.back() = 1;  // exactly, whatever the rounding of the sums
    }
}

void VertexPath::computeNormals(float globalNormalsAngle) {
    int count = numPoints();
    localNormals_.resize(count);
    // In the plane each normal follows from its own tangent alone; neither the carried frame nor
    // globalNormalsAngle takes part.
    if (space_ == PathSpace::Xz) {
        for (int i = 0; i < count; ++i) {
            localNormals_[i] = planarNormal(localTangents_[i]);
        }
        return;
    }
    // A rotation-minimising frame carried along by double reflection, starting to the right
    // of the first direction.
    localNormals_[0] = math::normalizedOrZero(glm::cross(math::kUp, localTangents_[0]));
    // The path starts straight up or down, so the cross product vanished; the right axis is
    // perpendicular to such a tangent.
    if (localNormals_[0] == Vec3(0)) {
        localNormals_[0] = glm::normalize(math::projectOnPlane(math::kRight, localTangents_[0]));
    }
    for (int i = 1; i < count; ++i) {
        Vec3 step = localPoints_[i] - localPoints_[i - 1];
        float stepSquared = glm::dot(step, step);
        Vec3 normal = localNormals_[i - 1];
        Vec3 tangent = localTangents_[i - 1];
        // The first reflection carries normal and tangent across the step. Coincident vertices
        // skip it, since reflect() divides by the squared length.
        if (stepSquared > 1e-12f) {
            normal = reflect(normal, step, stepSquared);
            tangent = reflect(tangent, step, stepSquared);
        }
        // The second reflection takes the carried tangent onto this vertex's own and the normal
        // with it. If the two already agree there is nothing to turn.
        Vec3 turn = localTangents_[i] - tangent;
        float turnSquared = glm::dot(turn, turn);
        if (turnSquared > 1e-12f) {
            normal = reflect(normal, turn, turnSquared);
        }
        // Projecting again stops rounding errors from building up and tilting the normal off the
        // perpendicular.
        localNormals_[i] = math::normalizedOrZero(math::projectOnPlane(normal, localTangents_[i]));
        if (localNormals_[i] == Vec3(0)) {
            localNormals_[i] = localNormals_[i - 1];
        }
    }
    // A closed loop must meet its start: spread the twist left over along the loop.
    float twist = isClosedLoop_ ? math::signedAngle(localNormals_[count - 1], localNormals_[0],
                                                    localTangents_[0])
                                : 0;
    for (int i = 0; i < count; ++i) {
        // With 40 degrees left over, the vertex at time 0.25 turns by 10 and the last by all 40,
        // which brings it onto the first normal. globalNormalsAngle is added in full at each
        // vertex.
        float degrees = twist * times_[i] + globalNormalsAngle;
        if (degrees != 0) {
            localNormals_[i] = math::angleAxis(degrees, localTangents_[i]) * localNormals_[i];
        }
    }
}

Mat4 VertexPath::localToWorld() const {
    const Transform* owner = owner_.get();
    return owner ? owner->localToWorldMatrix() : Mat4(1);
}

Vec3 VertexPath::toWorldDirection(Vec3 localDirection) const {
    if (!owner_) {
        return localDirection;
    }
    Vec3 world = math::normalizedOrZero(owner_->transformVector(localDirection));
    // If the transform shrinks the direction to nothing, the local one is returned in place of a
    // zero vector.
    return world == Vec3(0) ? localDirection : world;
}

Vec3 VertexPath::up() const {
    return toWorldDirection(math::kUp);
}

Vec3 VertexPath::point(int index) const {
    return Vec3(localToWorld() * Vec4(localPoints_.at(index), 1));
}

Vec3 VertexPath::tangent(int index) const {
    return toWorldDirection(localTangents_.at(index));
}

Vec3 VertexPath::normal(int index) const {
    return toWorldDirection(localNormals_.at(index));
}

VertexPath::Place VertexPath::placeAtTime(float time, EndOfPathInstruction end) const {
    // Time 1.25 becomes 0.25 for Loop, 0.75 for Reverse and 1 for Stop.
    switch (end) {
        case EndOfPathInstruction::Loop:
            time = math::repeat(time, 1);
            break;
        case EndOfPathInstruction::Reverse:
            time = math::pingPong(time, 1);
            break;
        case EndOfPathInstruction::Stop:
            time = math::clamp01(time);
            break;
    }
    // The last vertex that still has a successor, so that index + 1 is valid for the callers.
    int last = numPoints() - 2;
    auto after = std::upper_bound(times_.begin(), times_.end(), time);
    // The vertex before the first one later than `time` starts the span. With times 0, 0.4 and 1,
    // time 0.5 gives index 1 and fraction 0.1 / 0.6, about 0.17. Time 1 lies past all of them and
    // is clamped to index 1, fraction 1.
    int index = std::clamp(static_cast<int>(after - times_.begin()) - 1, 0, last);
    float span = times_[index + 1] - times_[index];
    float fraction = span > 0 ? math::clamp01((time - times_[index]) / span) : 0;
    return {index, fraction};
}

Vec3 VertexPath::pointAtTime(float time, EndOfPathInstruction end) const {
    Place place = placeAtTime(time, end);
    Vec3 local = glm::mix(localPoints_[place.index], localPoints_[place.index + 1], place.fraction);
    return Vec3(localToWorld() * Vec4(local, 1));
}

Vec3 VertexPath::directionAtTime(float time, EndOfPathInstruction end) const {
    Place place = placeAtTime(time, end);
    Vec3 local = math::normalizedOrZero(
        glm::mix(localTangents_[place.index], localTangents_[place.index + 1], place.fraction));
    // Two opposite tangents mixed halfway cancel out; the earlier vertex's tangent is used then.
    return toWorldDirection(local == Vec3(0) ? localTangents_[place.index] : local);
}

Vec3 VertexPath::normalAtTime(float time, EndOfPathInstruction end) const {
    Place place = placeAtTime(time, end);
    Vec3 local = math::normalizedOrZero(
        glm::mix(localNormals_[place.index], localNormals_[place.index + 1], place.fraction));
    return toWorldDirection(local == Vec3(0) ? localNormals_[place.index] : local);
}

Quat VertexPath::rotationAtTime(float time, EndOfPathInstruction end) const {
    return math::lookRotation(directionAtTime(time, end), normalAtTime(time, end));
}

Vec3 VertexPath::pointAtDistance(float distance, EndOfPathInstruction end) const {
    // Distances beyond the ends pass through unclamped: 15 on a path of length 10 becomes time
    // 1.5, which `end` then resolves. A path of length 0 is read at time 0, avoiding the division.
    return pointAtTime(length_ > 0 ? distance / length_ : 0, end);
}

Vec3 VertexPath::directionAtDistance(float distance, EndOfPathInstruction end) const {
    return directionAtTime(length_ > 0 ? distance / length_ : 0, end);
}

Vec3 VertexPath::normalAtDistance(float distance, EndOfPathInstruction end) const {
    return normalAtTime(length_ > 0 ? distance / length_ : 0, end);
}

Quat VertexPath::rotationAtDistance(float distance, EndOfPathInstruction end) const {
    return rotationAtTime(length_ > 0 ? distance / length_ : 0, end);
}

VertexPath::Place VertexPath::closestPlace(Vec3 worldPoint) const {
    Mat4 toWorld = localToWorld();
    Place best{0, 0};
    float bestSquared = math::kInfinity;
    Vec3 start = Vec3(toWorld * Vec4(localPoints_[0], 1));
    // Edges are compared in world space, so the owner's current scale counts in what is nearest.
    for (int i = 0; i + 1 < numPoints(); ++i) {
        Vec3 end = Vec3(toWorld * Vec4(localPoints_[i + 1], 1));
        Vec3 along = end - start;
        float lengthSquared = glm::dot(along, along);
        // Projects the point onto the edge: for an edge from x = 0 to x = 4 and a point at x = 1
        // this is 4 / 16 = 0.25. Clamping keeps the result on the edge, and an edge of no length
        // uses its start.
        float fraction = lengthSquared > 0
                             ? math::clamp01(glm::dot(worldPoint - start, along) / lengthSquared)
                             : 0;
        Vec3 offset = start + along * fraction - worldPoint;
        float squared = glm::dot(offset, offset);
        // Strictly less, so the earlier edge wins an exact tie: at the seam of a closed loop the
        // answer is the start, not the full length.
        if (squared < bestSquared) {
            bestSquared = squared;
            best = {i, fraction};
        }
        start = end;
    }
    return best;
}

Vec3 VertexPath::closestPointOnPath(Vec3 worldPoint) const {
    Place place = closestPlace(worldPoint);
    Vec3 local = glm::mix(localPoints_[place.index], localPoints_[place.index + 1], place.fraction);
    return Vec3(localToWorld() * Vec4(local, 1));
}

float VertexPath::closestDistanceAlongPath(Vec3 worldPoint) const {
    Place place = closestPlace(worldPoint);
    // Nearness is judged where the owner stands now, but the distance returned is as measured at
    // construction, matching length() and pointAtDistance().
    return glm::mix(distances_[place.index], distances_[place.index + 1], place.fraction);
}

float VertexPath::closestTimeOnPath(Vec3 worldPoint) const {
    Place place = closestPlace(worldPoint);
    return glm::mix(times_[place.index], times_[place.index + 1], place.fraction);
}

}  // namespace engine
