#pragma once
// A chain of cubic bezier segments through anchor points, open or closed, in 3D or flattened
// onto the horizontal plane. A value type owned by whoever holds it (a PathCreator, or code
// that builds a path for itself); main thread.

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/path/PathSpace.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace engine {

/// Automatic: every control point follows from the anchors (a smooth curve through them, the
/// controls `controlSpacing` × the distance to the neighbouring anchor away, along the
/// bisector of the two neighbours). Free: control points stay where they are set.
enum class BezierControlMode { Automatic, Free };

class BezierPath {
public:
    /// A straight open path from the origin one unit forward.
    BezierPath();
    /// An open or closed path through `anchors` with automatic control points; throws
    /// std::invalid_argument for fewer than 2 anchors.
    explicit BezierPath(std::span<const Vec3> anchors, bool isClosed = false,
                        PathSpace space = PathSpace::Xyz);
    /// Copies take the path, not the change listener; assigning keeps the target's listener
    /// and counts as a change of the target.
    BezierPath(const BezierPath& other);
    BezierPath& operator=(const BezierPath& other);

    // Points are indexed as the segments use them: anchor, control, control, anchor, ... so
    // every third point is an anchor; segment i runs over points 3i .. 3i + 3 (the last point
    // of a closed path's last segment is anchor 0).
    int numPoints() const;
    int numAnchorPoints() const { return static_cast<int>(anchors_.size()); }
    int numSegments() const;
    static bool isAnchorIndex(int index) { return index % 3 == 0; }

    /// Point `index` as the path uses it (on the plane y = 0 in the horizontal space).
    Vec3 point(int index) const;
    /// Point `index` as stored: in the horizontal space it keeps the height it had in 3D.
    Vec3 storedPoint(int index) const;
    /// Moves point `index`. An anchor takes its controls along (recomputed when automatic,
    /// shifted by the same offset when free). Control points can only be set in Free mode
    /// (std::logic_error otherwise). In the horizontal space only x and z change.
    void setPoint(int index, Vec3 position);

    /// Appends an anchor after the last one (before the closing segment of a closed path).
    void addSegmentToEnd(Vec3 anchor);
    /// Inserts an anchor so that it gets index `anchorIndex` (0 .. numAnchorPoints()); its
    /// control points are set automatically, the other anchors' controls stay in Free mode.
    void insertAnchor(int anchorIndex, Vec3 position);
    /// Removes an anchor with its control points; std::logic_error when only 2 are left.
    void removeAnchor(int anchorIndex);

    /// The four points of segment `segment`: anchor, control, control, anchor.
    std::array<Vec3, 4> segmentPoints(int segment) const;
    /// Position on segment `segment` at parameter t in [0, 1].
    Vec3 pointOnSegment(int segment, float t) const;
    /// Derivative of the position by t on segment `segment` (zero where a control point
    /// coincides with its anchor at an end).
    Vec3 derivativeOnSegment(int segment, float t) const;

    bool isClosed() const { return isClosed_; }
    void setIsClosed(bool closed);
    PathSpace space() const { return space_; }
    /// Switching keeps every stored point; only how they are read changes.
    void setSpace(PathSpace space);
    BezierControlMode controlMode() const { return controlMode_; }
    /// Switching to Automatic recomputes every control point.
    void setControlMode(BezierControlMode mode);
    /// Fraction of the distance to the neighbouring anchor at which automatic controls sit
    /// (negative values count as 0).
    float controlSpacing() const { return controlSpacing_; }
    void setControlSpacing(float spacing);
    /// Degrees the normals of 3D vertex paths are turned about the path's direction.
    float globalNormalsAngle() const { return globalNormalsAngle_; }
    void setGlobalNormalsAngle(float degrees);

    /// The tight box around the curve (not its control points), in the path's own space.
    Bounds bounds() const;

    /// Called after every change; one listener, set by the path's holder.
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    struct Anchor {
        Vec3 position{0};
        Vec3 inControl{0};   // the control point before the anchor
        Vec3 outControl{0};  // the control point after it
    };

    Vec3 flat(Vec3 p) const { return space_ == PathSpace::Xz ? Vec3(p.x, 0, p.z) : p; }
    int wrapAnchor(int anchorIndex) const;
    const Vec3& storedRef(int index) const;
    Vec3& storedRef(int index);
    void checkIndex(int index) const;
    Vec3 autoControl(int anchorIndex, bool before) const;
    void autoSetAnchorControls(int anchorIndex);
    void autoSetAllControls();
    void changed();

    std::vector<Anchor> anchors_;
    bool isClosed_ = false;
    PathSpace space_ = PathSpace::Xyz;
    BezierControlMode controlMode_ = BezierControlMode::Automatic;
    float controlSpacing_ = 0.3f;
    float globalNormalsAngle_ = 0;
    std::function<void()> listener_;
};

}  // namespace engine
