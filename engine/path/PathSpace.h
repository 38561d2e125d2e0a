#pragma once
// Where a path lies: in full 3D, or flattened onto the horizontal plane (y = 0 in the path's
// own space). Shared by BezierPath and VertexPath.

namespace engine {

enum class PathSpace { Xyz, Xz };

}  // namespace engine
