/*
 * Keeps the content fields and the live bezier path in step. The fields are turned into a bezier
 * path once, on first access; after that the path leads, and its change listener copies each
 * change back into them. The vertex path is a cache over both: a change of the path or of the
 * sampling settings drops it and raises the event, and the next vertexPath() call samples again.
 */
#include "engine/path/PathCreator.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

PathCreator::PathCreator() {
    bezierPath_.setChangeListener([this] { onPathChanged(); });
}

void PathCreator::describe(TypeBuilder<PathCreator>& type) {
    type.field("points", &PathCreator::points_)
        .field("controlPoints", &PathCreator::controlPoints_)
        .field("isClosed", &PathCreator::isClosed_)
        .field("space", &PathCreator::space_)
        .field("controlMode", &PathCreator::controlMode_)
        .field("controlSpacing", &PathCreator::controlSpacing_)
        .field("globalNormalsAngle", &PathCreator::globalNormalsAngle_)
        .field("maxAngleError", &PathCreator::maxAngleError_)
        .field("minVertexDistance", &PathCreator::minVertexDistance_);
}

BezierPath& PathCreator::bezierPath() {
    // The fields must be read before the reference goes out. Otherwise a caller's first edit would
    // change a default path, and writeFields() would store that over the content.
    readFields();
    return bezierPath_;
}

const BezierPath& PathCreator::bezierPath() const {
    readFields();
    return bezierPath_;
}

std::shared_ptr<const VertexPath> PathCreator::vertexPath() const {
    readFields();
    if (!vertexPath_) {
        vertexPath_ = std::make_shared<const VertexPath>(bezierPath_, transform(), maxAngleError_,
                                                         minVertexDistance_);
    }
    return vertexPath_;
}

void PathCreator::setMaxAngleError(float degrees) {
    maxAngleError_ = std::max(0.0f, degrees);
    // Dropped before the event, so that a listener calling vertexPath() gets one with the new
    // setting.
    vertexPath_.reset();
    pathUpdated_.invoke();
}

void PathCreator::setMinVertexDistance(float distance) {
    minVertexDistance_ = std::max(0.0f, distance);
    vertexPath_.reset();
    pathUpdated_.invoke();
}

void PathCreator::readFields() const {
    if (fieldsRead_) {
        return;
    }
    // Set before the checks, so a path with too few points is reported once and not on every
    // access.
    fieldsRead_ = true;
    if (points_.size() < 2) {
        Log::error("PathCreator on '" + name() + "': a path needs at least 2 points, got " +
                   std::to_string(points_.size()) + "; using a straight path one unit forward");
        return;
    }
    BezierPath path(points_, isClosed_);
    path.setControlSpacing(controlSpacing_);
    path.setGlobalNormalsAngle(globalNormalsAngle_);
    if (controlMode_ == BezierControlMode::Free) {
        path.setControlMode(BezierControlMode::Free);
        // Two control points per segment: an open path of 3 anchors has 2 segments and expects 4.
        size_t expected = static_cast<size_t>(path.numPoints() - path.numAnchorPoints());
        if (controlPoints_.size() == expected) {
            for (int i = 0, control = 0; i < path.numPoints(); ++i) {
                if (!BezierPath::isAnchorIndex(i)) {
                    path.setPoint(i, controlPoints_[control++]);
                }
            }
        } else {
            Log::warning("PathCreator on '" + name() + "': " + std::to_string(expected) +
                         " control points expected for " + std::to_string(points_.size()) +
                         " points, got " + std::to_string(controlPoints_.size()) +
                         "; setting them automatically");
        }
    }
    path.setSpace(space_);
    // While this is set onPathChanged() returns at once, so loading neither rewrites the fields
    // being read nor announces a change.
    reading_ = true;
    bezierPath_ = path;
    reading_ = false;
}

void PathCreator::writeFields() {
    points_.clear();
    controlPoints_.clear();
    // In Automatic mode controlPoints_ stays empty, as readFields() uses it in Free mode only.
    bool free = bezierPath_.controlMode() == BezierControlMode::Free;
    for (int i = 0; i < bezierPath_.numPoints(); ++i) {
        if (BezierPath::isAnchorIndex(i)) {
            points_.push_back(bezierPath_.storedPoint(i));
        } else if (free) {
            controlPoints_.push_back(bezierPath_.storedPoint(i));
        }
    }
    isClosed_ = bezierPath_.isClosed();
    space_ = bezierPath_.space();
    controlMode_ = bezierPath_.controlMode();
    controlSpacing_ = bezierPath_.controlSpacing();
    globalNormalsAngle_ = bezierPath_.globalNormalsAngle();
}

void PathCreator::onPathChanged() {
    if (reading_) {
        return;
    }
    vertexPath_.reset();
    writeFields();
    pathUpdated_.invoke();
}

}  // namespace engine
