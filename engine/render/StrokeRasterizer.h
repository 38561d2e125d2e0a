#pragma once
// Draws polylines as flat ribbons facing the picture, their widths in world units, joined at
// the corners so that neighbouring pieces neither gap nor overlap. Used by the Rasterizer for
// lines and trails; keeps its scratch memory between strokes. Main thread.

#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/render/TriangleRasterizer.h"

#include <vector>

namespace engine {

/// Width (world units) and colour (channels 0..1) at a stroke's start and end; both run along
/// its length. With a `gradient` (not owned; it must outlive the draw call) the colour along the
/// length is the gradient's times `startColor`, and every key of it shows where it lies.
struct StrokeStyle {
    float startWidth = 1;
    float endWidth = 1;
    Vec4 startColor{1};
    Vec4 endColor{1};
    const Gradient* gradient = nullptr;

    /// The colour at `along` (0 at the start, 1 at the end).
    Vec4 colorAt(float along) const;
};

class StrokeRasterizer {
public:
    /// The camera's transform to clip space, its clip-space half extent per world unit of width
    /// (vertically; the projection's [1][1] / 2) and the picture's height over its width.
    void setView(const Mat4& viewProjection, float widthScale, float heightOverWidth);

    /// `closed` joins the last point back to the first.
    void draw(const std::vector<Vec3>& points, bool closed, const StrokeStyle& style,
              TriangleRasterizer& triangles);

private:
    struct Corner {
        Vec4 clip{0};
        float along = 0;      // 0 at the start .. 1 at the end
        Vec2 across{0};       // the join's offset per unit of half width, on the picture
        bool joined = false;  // both ends of some piece at it are in front of the camera
    };

    void measure(const std::vector<Vec3>& points, bool closed);
    void join(bool closed);
    void drawPiece(const Corner& from, const Corner& to, float toAlong, const StrokeStyle& style,
                   TriangleRasterizer& triangles) const;
    /// The ribbon between two ends given by their clip positions and offsets, split at each
    /// gradient key between `fromAlong` and `toAlong`.
    void drawSplitQuad(Vec4 from, Vec4 to, Vec4 fromOffset, Vec4 toOffset, float fromAlong,
                       float toAlong, const StrokeStyle& style,
                       TriangleRasterizer& triangles) const;
    void drawClippedPiece(Vec4 from, Vec4 to, Vec2 widths, Vec4 fromColor, Vec4 toColor,
                          TriangleRasterizer& triangles) const;
    /// The ribbon piece between two ends offset to either side.
    static void drawQuad(Vec4 from, Vec4 to, Vec4 fromOffset, Vec4 toOffset, Vec4 fromColor,
                         Vec4 toColor, TriangleRasterizer& triangles);
    /// The piece's direction on the picture, unit length; zero when it has none there.
    Vec2 directionOf(const Vec4& from, const Vec4& to) const;
    /// The clip-space offset of `across` (per unit of half width) for a width in world units.
    Vec4 offsetOf(Vec2 across, float width) const;

    Mat4 viewProjection_{1};
    float widthScale_ = 1;
    float heightOverWidth_ = 1;
    std::vector<Corner> corners_;
};

}  // namespace engine
