#pragma once
// The scene component that holds a path: a BezierPath in its object's local space and the
// VertexPath sampled from it, rebuilt on first use after each change. Other components refer
// to it (Ref<PathCreator>) for the path. Main thread.

#include "engine/core/Component.h"
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <vector>

namespace engine {

class PathCreator : public Component {
public:
    PathCreator();

    /// The path itself; change it in place or assign a new one. Valid while the component is.
    BezierPath& bezierPath();
    const BezierPath& bezierPath() const;

    /// The vertex path of the bezier path relative to this object's transform. Holders keep
    /// the one they took; after a change of the path the next call returns a new one.
    std::shared_ptr<const VertexPath> vertexPath() const;

    /// Degrees the vertex path's direction may turn between vertices.
    float maxAngleError() const { return maxAngleError_; }
    void setMaxAngleError(float degrees);
    /// Smallest spacing between vertices inside a segment, in the path's units.
    float minVertexDistance() const { return minVertexDistance_; }
    void setMinVertexDistance(float distance);

    /// Invoked after every change of the bezier path or of the sampling settings.
    Event<>& pathUpdated() { return pathUpdated_; }

    static void describe(TypeBuilder<PathCreator>& type);

private:
    void readFields() const;
    void writeFields();
    void onPathChanged();

    // The path as content files write it: the anchors, and in Free mode every control point
    // in order (two per segment, the one after an anchor, then the one before the next).
    // Content and template copies fill these; the bezier path is read from them on first use
    // and every later change is written back, so a copy of the object carries the path as is.
    std::vector<Vec3> points_{Vec3(0), math::kForward};
    std::vector<Vec3> controlPoints_;
    bool isClosed_ = false;
    PathSpace space_ = PathSpace::Xyz;
    BezierControlMode controlMode_ = BezierControlMode::Automatic;
    float controlSpacing_ = 0.3f;
    float globalNormalsAngle_ = 0;
    float maxAngleError_ = 0.3f;
    float minVertexDistance_ = 0.01f;

    mutable BezierPath bezierPath_;
    mutable bool fieldsRead_ = false;
    mutable bool reading_ = false;
    mutable std::shared_ptr<const VertexPath> vertexPath_;
    Event<> pathUpdated_;
};

}  // namespace engine
