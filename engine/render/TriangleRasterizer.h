#pragma once
// Fills triangles into a FrameBuffer: clipped in clip space, then filled with fixed-point edge
// functions and the top-left rule, depth-tested, opaque or alpha-blended. Allocates nothing;
// used by the Rasterizer on the main thread.

#include "engine/core/Math.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

/// A corner in clip space, with its colour (channels 0..255).
struct RasterVertex {
    Vec4 position{0};
    Vec4 color{255};
};

/// A corner on the picture: pixels from the lower-left corner, depth 0..1, colour 0..255.
struct ScreenVertex {
    Vec2 position{0};
    float depth = 0;
    Vec4 color{255};
};

/// Back culling drops triangles whose corners run anticlockwise on the picture (front faces
/// run clockwise, as meshes are built).
enum class FaceCulling { None, Back };
/// Opaque writes colour and depth; Alpha blends the colour over the picture by its alpha and
/// leaves the depth as it was.
enum class BlendMode { Opaque, Alpha };

class TriangleRasterizer {
public:
    explicit TriangleRasterizer(FrameBuffer& target) : target_(target) {}

    void setCulling(FaceCulling culling) { culling_ = culling; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }

    void drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);
    void drawScreenTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);

private:
    /// A clip-space point on the picture (x and y in pixels, z the depth); w must be above 0.
    ScreenVertex toScreen(const RasterVertex& vertex) const;

    /// Clips the polygon of `count` corners in place against every plane it crosses; returns
    /// the new count (0 when nothing is left).
    static int clip(RasterVertex* polygon, int count);

    template <BlendMode Mode, bool Smooth>
    void fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);

    FrameBuffer& target_;
    FaceCulling culling_ = FaceCulling::Back;
    BlendMode blendMode_ = BlendMode::Opaque;
};

}  // namespace engine
