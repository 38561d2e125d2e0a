/*
 * Stores each anchor together with the control before it and the control after it, and presents
 * them as one flat list of points from which cubic segments are evaluated. Edits change the stored
 * anchors, recompute the controls when the mode is Automatic, and end by calling the listener.
 * Reads for the curve pass through flat(), so in the horizontal space heights are ignored while
 * the stored anchors keep theirs. Automatic controls depend on neighbouring anchors, which is why
 * an edit to one anchor recomputes them all.
 */
#include "engine/path/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

const Vec3 kDefaultAnchors[] = {Vec3(0), math::kForward};

// Parameters in (0, 1) where one coordinate of a cubic segment has a turning point: the roots
// of the derivative a t^2 + b t + c, with d0..d2 the differences of successive points.
int turningPoints(float d0, float d1, float d2, float roots[2]) {
    // The derivative's common factor 3 is left out, as it does not move the roots. For coordinates
    // 0, 1, 1, 0 the differences are 1, 0, -1, giving a = 0, b = -2, c = 1 and a turning point at
    // t = 0.5.
    float a = d0 - 2 * d1 + d2;
    float b = 2 * (d1 - d0);
    float c = d0;
    int count = 0;
    auto add = [&](float t) {
        // The ends are excluded because bounds() adds them anyway.
        if (t > 0 && t < 1) {
            roots[count++] = t;
        }
    };
    // Here the derivative is linear or constant, and the quadratic formula would divide by almost
    // zero. A constant one has no single turning point to report.
    if (std::abs(a) < 1e-12f) {
        if (std::abs(b) > 1e-12f) {
            add(-c / b);
        }
        return count;
    }
    float discriminant = b * b - 4 * a * c;
    // Without real roots the coordinate runs in one direction along the whole segment.
    if (discriminant < 0) {
        return 0;
    }
    float root = std::sqrt(discriminant);
    add((-b + root) / (2 * a));
    add((-b - root) / (2 * a));
    return count;
}

}  // namespace

BezierPath::BezierPath() : BezierPath(kDefaultAnchors) {}

BezierPath::BezierPath(std::span<const Vec3> anchors, bool isClosed, PathSpace space)
    : isClosed_(isClosed), space_(space) {
    if (anchors.size() < 2) {
        throw std::invalid_argument("A bezier path needs at least 2 anchor points, got " +
                                    std::to_string(anchors.size()));
    }
    for (Vec3 position : anchors) {
        // The controls start on the anchor and are placed once all the anchors are present, since
        // each depends on its neighbours.
        anchors_.push_back(Anchor{position, position, position});
    }
    autoSetAllControls();
}

// Members are listed by hand to leave the listener out, so a new field must be added both here and
// in the assignment.
BezierPath::BezierPath(const BezierPath& other)
    : anchors_(other.anchors_),
      isClosed_(other.isClosed_),
      space_(other.space_),
      controlMode_(other.controlMode_),
      controlSpacing_(other.controlSpacing_),
      globalNormalsAngle_(other.globalNormalsAngle_) {}

BezierPath& BezierPath::operator=(const BezierPath& other) {
    if (this != &other) {
        anchors_ = other.anchors_;
        isClosed_ = other.isClosed_;
        space_ = other.space_;
        controlMode_ = other.controlMode_;
        controlSpacing_ = other.controlSpacing_;
        globalNormalsAngle_ = other.globalNormalsAngle_;
        changed();
    }
    return *this;
}

int BezierPath::numPoints() const {
    int anchors = numAnchorPoints();
    // Four anchors give 12 points when closed and 10 when open: the first anchor's in control and
    // the last one's out control then belong to no segment and have no index.
    return isClosed_ ? anchors * 3 : anchors * 3 - 2;
}

int BezierPath::numSegments() const {
    return isClosed_ ? numAnchorPoints() : numAnchorPoints() - 1;
}

int BezierPath::wrapAnchor(int anchorIndex) const {
    int count = numAnchorPoints();
    // The remainder of a negative number is negative in C++, hence the second step. With 4
    // anchors, -1 becomes 3 and 4 becomes 0.
    return ((anchorIndex % count) + count) % count;
}

void BezierPath::checkIndex(int index) const {
    if (index < 0 || index >= numPoints()) {
        throw std::out_of_range("Bezier path point " + std::to_string(index) + " of " +
                                std::to_string(numPoints()));
    }
}

const Vec3& BezierPath::storedRef(int index) const {
    checkIndex(index);
    // Each group of three is an anchor, its out control and the next anchor's in control. Index 5
    // is the in control of anchor 2; on a closed path of 4 anchors, index 11 wraps to that of
    // anchor 0.
    const Anchor& anchor = anchors_[index / 3];
    switch (index % 3) {
        case 0:
            return anchor.position;
        case 1:
            return anchor.outControl;
        default:
            return anchors_[wrapAnchor(index / 3 + 1)].inControl;
    }
}

Vec3& BezierPath::storedRef(int index) {
    return const_cast<Vec3&>(std::as_const(*this).storedRef(index));
}

Vec3 BezierPath::storedPoint(int index) const {
    return storedRef(index);
}

Vec3 BezierPath::point(int index) const {
    return flat(storedPoint(index));
}

void BezierPath::setPoint(int index, Vec3 position) {
    // Checks the index, so a bad one throws before the mode is looked at and before anything
    // changes.
    Vec3& stored = storedRef(index);
    if (!isAnchorIndex(index) && controlMode_ == BezierControlMode::Automatic) {
        throw std::logic_error("Control points of a bezier path can only be set in Free mode");
    }
    if (space_ == PathSpace::Xz) {
        // Keeps the stored height, which also makes the offset below zero in y, so free controls
        // keep their heights too.
        position.y = stored.y;
    }
    Vec3 offset = position - stored;
    stored = position;
    if (isAnchorIndex(index)) {
        if (controlMode_ == BezierControlMode::Automatic) {
            autoSetAllControls();
        } else {
            anchors_[index / 3].inControl += offset;
            anchors_[index / 3].outControl += offset;
        }
    }
    changed();
}

void BezierPath::addSegmentToEnd(Vec3 anchor) {
    insertAnchor(numAnchorPoints(), anchor);
}

void BezierPath::insertAnchor(int anchorIndex, Vec3 position) {
    if (anchorIndex < 0 || anchorIndex > numAnchorPoints()) {
        throw std::out_of_range("Cannot insert bezier anchor " + std::to_string(anchorIndex) +
                                " into " + std::to_string(numAnchorPoints()) + " anchors");
    }
    anchors_.insert(anchors_.begin() + anchorIndex, Anchor{position, position, position});
    if (controlMode_ == BezierControlMode::Automatic) {
        autoSetAllControls();
    } else {
        // Only the new anchor gets computed controls, as the others may have been placed by hand.
        autoSetAnchorControls(anchorIndex);
    }
    changed();
}

void BezierPath::removeAnchor(int anchorIndex) {
    if (anchorIndex < 0 || anchorIndex >= numAnchorPoints()) {
        throw std::out_of_range("No bezier anchor " + std::to_string(anchorIndex) + " in " +
                                std::to_string(numAnchorPoints()) + " anchors");
    }
    if (numAnchorPoints() <= 2) {
        throw std::logic_error("A bezier path keeps at least 2 anchor points");
    }
    anchors_.erase(anchors_.begin() + anchorIndex);
    if (controlMode_ == BezierControlMode::Automatic) {
        autoSetAllControls();
    }
    changed();
}

std::array<Vec3, 4> BezierPath::segmentPoints(int segment) const {
    if (segment < 0 || segment >= numSegments()) {
        throw std::out_of_range("Bezier segment " + std::to_string(segment) + " of " +
                                std::to_string(numSegments()));
    }
    const Anchor& start = anchors_[segment];
    const Anchor& end = anchors_[wrapAnchor(segment + 1)];
    // A closed path's last segment ends at anchor 0 through the wrap above; the points are
    // returned flattened, so evaluation needs no further care for the space.
    return {flat(start.position), flat(start.outControl), flat(end.inControl), flat(end.position)};
}

Vec3 BezierPath::pointOnSegment(int segment, float t) const {
    auto [p0, p1, p2, p3] = segmentPoints(segment);
    // The four weights add up to 1, giving the first anchor at t = 0 and the last at t = 1. The
    // parameter is not clamped, so values outside that range extrapolate.
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierPath::derivativeOnSegment(int segment, float t) const {
    auto [p0, p1, p2, p3] = segmentPoints(segment);
    float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

void BezierPath::setIsClosed(bool closed) {
    if (closed == isClosed_) {
        return;
    }
    isClosed_ = closed;
    if (controlMode_ == BezierControlMode::Automatic) {
        autoSetAllControls();
    } else if (closed) {
        // The closing segment's controls were not used while the path was open.
        anchors_.back().outControl = autoControl(numAnchorPoints() - 1, false);
        anchors_.front().inControl = autoControl(0, true);
    }
    changed();
}

void BezierPath::setSpace(PathSpace space) {
    if (space == space_) {
        return;
    }
    space_ = space;
    // Automatic controls are measured between flattened anchors, so their directions and distances
    // depend on the space.
    if (controlMode_ == BezierControlMode::Automatic) {
        autoSetAllControls();
    }
    changed();
}

void BezierPath::setControlMode(BezierControlMode mode) {
    if (mode == controlMode_) {
        return;
    }
    controlMode_ = mode;
    if (mode == BezierControlMode::Automatic) {
        autoSetAllControls();
    }
    changed();
}

void BezierPath::setControlSpacing(float spacing) {
    controlSpacing_ = std::max(0.0f, spacing);
    if (controlMode_ == BezierControlMode::Automatic) {
        autoSetAllControls();
    }
    changed();
}

void BezierPath::setGlobalNormalsAngle(float degrees) {
    globalNormalsAngle_ = degrees;
    changed();
}

// Adds the unit vector towards the previous anchor and subtracts the one towards the next, so both
// controls lie on one line through the anchor. For anchors (0,0,0), (10,0,0), (10,0,10) and
// spacing 0.3, the middle direction is about (-0.71, 0, -0.71); the controls sit 3 units away,
// near (7.9, 0, -2.1) and (12.1, 0, 2.1).
Vec3 BezierPath::autoControl(int anchorIndex, bool before) const {
    int count = numAnchorPoints();
    Vec3 anchor = flat(anchors_[anchorIndex].position);
    Vec3 direction(0);
    float previousDistance = 0;
    float nextDistance = 0;
    // At an open end the missing neighbour leaves its distance at 0, so the control on that side
    // falls on the anchor itself.
    if (isClosed_ || anchorIndex > 0) {
        Vec3 offset = flat(anchors_[wrapAnchor(anchorIndex - 1)].position) - anchor;
        direction += math::normalizedOrZero(offset);
        previousDistance = glm::length(offset);
    }
    if (isClosed_ || anchorIndex < count - 1) {
        Vec3 offset = flat(anchors_[wrapAnchor(anchorIndex + 1)].position) - anchor;
        direction -= math::normalizedOrZero(offset);
        nextDistance = glm::length(offset);
    }
    // Neighbours lying in the same direction cancel out, and both controls then fall on the
    // anchor.
    direction = math::normalizedOrZero(direction);
    return before ? anchor + direction * previousDistance * controlSpacing_
                  : anchor - direction * nextDistance * controlSpacing_;
}

void BezierPath::autoSetAnchorControls(int anchorIndex) {
    anchors_[anchorIndex].inControl = autoControl(anchorIndex, true);
    anchors_[anchorIndex].outControl = autoControl(anchorIndex, false);
}

void BezierPath::autoSetAllControls() {
    // This pass must finish before the ends are adjusted, since they read the controls of their
    // neighbours.
    for (int i = 0; i < numAnchorPoints(); ++i) {
        autoSetAnchorControls(i);
    }
    int count = numAnchorPoints();
    // With two anchors the controls already lie on the straight line: for 0 and 10 at spacing 0.3
    // they are 3 and 7.
    if (isClosed_ || count < 3) {
        return;
    }
    // The open ends aim halfway at the neighbouring control, so the curve leaves them smoothly.
    Anchor& first = anchors_.front();
    Vec3 firstPosition = flat(first.position);
    // For anchors at 0, 10 and 20 on a line and spacing 0.3, the middle in control is 7, so this
    // one becomes 3.5; the last anchor's in control becomes 16.5 in the same way.
    first.outControl = firstPosition + (anchors_[1].inControl - firstPosition) * 0.5f;
    Anchor& last = anchors_.back();
    Vec3 lastPosition = flat(last.position);
    last.inControl = lastPosition + (anchors_[count - 2].outControl - lastPosition) * 0.5f;
}

Bounds BezierPath::bounds() const {
    Vec3 start = point(0);
    // Starts from a point of the curve, so the origin is not included by accident. Each segment
    // then needs to add only its end, as its start is already inside.
    Bounds box = Bounds::fromMinMax(start, start);
    for (int segment = 0; segment < numSegments(); ++segment) {
        auto p = segmentPoints(segment);
        box.encapsulate(p[3]);
        // Along an axis, a segment reaches its extremes at its ends or at a turning point, so
        // these few points give the tight box without sampling.
        for (int axis = 0; axis < 3; ++axis) {
            float roots[2];
            int count = turningPoints(p[1][axis] - p[0][axis], p[2][axis] - p[1][axis],
                                      p[3][axis] - p[2][axis], roots);
            for (int i = 0; i < count; ++i) {
                box.encapsulate(pointOnSegment(segment, roots[i]));
            }
        }
    }
    return box;
}

// Runs last in each edit, so the listener sees the finished path. Setters that return early on an
// equal value do not get here, but setting the spacing or the normals angle notifies even when the
// value is the same.
void BezierPath::changed() {
    if (listener_) {
        listener_();
    }
}

}  // namespace engine
