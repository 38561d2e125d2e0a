/*
 * Turns a polyline into quads of two triangles each, one or more per piece. In draw, measure must
 * run before join, because join reads the clip positions measure stores in corners_; drawPiece
 * then uses both results. A piece with a direction on the picture goes through drawSplitQuad, and
 * one without goes to drawClippedPiece, which cuts it at the near plane or drops it. setView
 * supplies the projection and scales these steps share, so it comes before draw.
 */
#include "engine/render/StrokeRasterizer.h"

#include <algorithm>

namespace engine {

namespace {

// Corners sharper than this keep their join no longer than twice the half width.
constexpr float kMinimumJoinCosine = 0.5f;

// Both tests matter: z below 0 lies before the near plane, and directionOf divides by w.
bool inFront(const Vec4& clip) {
    return clip.z >= 0 && clip.w > 0;
}

Vec4 toRaster(Vec4 color) {
    return color * 255.0f;
}

}  // namespace

Vec4 StrokeStyle::colorAt(float along) const {
    // With a gradient, endColor plays no part.
    if (gradient) {
        Color c = gradient->evaluate(along);
        return Vec4(c.r, c.g, c.b, c.a) * startColor;
    }
    return glm::mix(startColor, endColor, along);
}

void StrokeRasterizer::setView(const Mat4& viewProjection, float widthScale,
                               float heightOverWidth) {
    viewProjection_ = viewProjection;
    widthScale_ = widthScale;
    heightOverWidth_ = heightOverWidth;
}

void StrokeRasterizer::draw(const std::vector<Vec3>& points, bool closed, const StrokeStyle& style,
                            TriangleRasterizer& triangles) {
    if (points.size() < 2) {
        return;
    }
    // Closing a two-point stroke would draw its single piece a second time, so it counts as open.
    closed = closed && points.size() > 2;
    measure(points, closed);
    join(closed);
    triangles.setCulling(FaceCulling::None);
    size_t count = corners_.size();
    // Four points make three pieces when open and four when closed.
    size_t pieces = closed ? count : count - 1;
    for (size_t i = 0; i < pieces; ++i) {
        bool closing = i + 1 == count;
        // The closing piece ends at corner 0, whose `along` is 0; passing 1 instead keeps width
        // and colour running forward to the stroke's end.
        drawPiece(corners_[i], corners_[closing ? 0 : i + 1],
                  closing ? 1.0f : corners_[i + 1].along, style, triangles);
    }
}

void StrokeRasterizer::measure(const std::vector<Vec3>& points, bool closed) {
    corners_.resize(points.size());
    float total = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        corners_[i].clip = viewProjection_ * Vec4(points[i], 1);
        corners_[i].along = total;
        // `next` is 0 only for the last point, whose way back to the start counts just for closed
        // strokes. A closed triangle with sides 3, 4 and 5 has a total of 12 and corners at 0,
        // 0.25 and about 0.58.
        size_t next = i + 1 < points.size() ? i + 1 : 0;
        if (next != 0 || closed) {
            total += glm::distance(points[i], points[next]);
        }
    }
    for (Corner& corner : corners_) {
        // When all points coincide the total is 0, and the corners stay at 0 instead of dividing
        // by it.
        corner.along = total > 0 ? corner.along / total : 0;
    }
}

void StrokeRasterizer::join(bool closed) {
    // A corner's offset runs across the mean direction of the pieces meeting there, lengthened
    // so that the ribbon keeps its width along both.
    size_t count = corners_.size();
    for (size_t i = 0; i < count; ++i) {
        // `any` keeps the direction of one usable piece at the corner, the later one if it has
        // one, to measure the corner's angle against the mean.
        Vec2 sum(0), any(0);
        bool hasBefore = i > 0 || closed, hasAfter = i + 1 < count || closed;
        const Vec4& here = corners_[i].clip;
        if (hasBefore) {
            any = directionOf(corners_[i > 0 ? i - 1 : count - 1].clip, here);
            sum += any;
        }
        if (hasAfter) {
            Vec2 after = directionOf(here, corners_[i + 1 < count ? i + 1 : 0].clip);
            sum += after;
            any = after != Vec2(0) ? after : any;
        }
        // The sum vanishes when neither neighbour has a direction or the stroke doubles straight
        // back; drawPiece then falls back to the piece's own normal.
        float length = glm::length(sum);
        corners_[i].joined = length > 1e-6f;
        if (!corners_[i].joined) {
            continue;
        }
        Vec2 mean = sum / length;
        // The dot product is the cosine of half the turn. Turning from (1, 0) to (0, 1) gives mean
        // (0.707, 0.707), cosine 0.707 and across (-1, 1). The floor of 0.5 takes effect for turns
        // beyond 120 degrees.
        float cosine = std::max(glm::dot(mean, any), kMinimumJoinCosine);
        corners_[i].across = Vec2(-mean.y, mean.x) / cosine;
    }
}

Vec2 StrokeRasterizer::directionOf(const Vec4& from, const Vec4& to) const {
    if (!inFront(from) || !inFront(to)) {
        return Vec2(0);
    }
    Vec2 direction = Vec2(to) / to.w - Vec2(from) / from.w;
    // For a picture twice as wide as high, the ratio 0.5 doubles x; offsetOf multiplies by the
    // same ratio to return to clip units.
    direction.x /= heightOverWidth_;  // from clip units to picture proportions
    float length = glm::length(direction);
    return length > 1e-9f ? direction / length : Vec2(0);
}

// The offset has no depth or w, so both edges of the ribbon keep those of the point they flank.
Vec4 StrokeRasterizer::offsetOf(Vec2 across, float width) const {
    // Half the width in pixels is the same clip-space offset at any distance.
    return Vec4(across.x * heightOverWidth_, across.y, 0, 0) * (width * widthScale_);
}

void StrokeRasterizer::drawPiece(const Corner& from, const Corner& to, float toAlong,
                                 const StrokeStyle& style, TriangleRasterizer& triangles) const {
    float fromWidth = math::lerp(style.startWidth, style.endWidth, from.along);
    float toWidth = math::lerp(style.startWidth, style.endWidth, toAlong);
    Vec2 direction = directionOf(from.clip, to.clip);
    if (direction == Vec2(0)) {  // crossing the near plane, or a dot on the picture
        drawClippedPiece(from.clip, to.clip, {fromWidth, toWidth}, style.colorAt(from.along),
                         style.colorAt(toAlong), triangles);
        return;
    }
    Vec2 own(-direction.y, direction.x);
    drawSplitQuad(from.clip, to.clip, offsetOf(from.joined ? from.across : own, fromWidth),
                  offsetOf(to.joined ? to.across : own, toWidth), from.along, toAlong, style,
                  triangles);
}

void StrokeRasterizer::drawSplitQuad(Vec4 from, Vec4 to, Vec4 fromOffset, Vec4 toOffset,
                                     float fromAlong, float toAlong, const StrokeStyle& style,
                                     TriangleRasterizer& triangles) const {
    float start = fromAlong;
    Vec4 startClip = from, startOffset = fromOffset;
    if (style.gradient && toAlong > fromAlong) {
        for (const GradientKey& key : style.gradient->keys()) {
            // Keys at an end, or not later than the last split, would add quads without length.
            // The keys are taken in list order, so one listed after a later key is skipped as
            // well.
            if (key.time <= start || key.time >= toAlong) {
                continue;
            }
            // For a piece from 0.2 to 0.6, a key at 0.3 gives t = 0.25. Mixing in clip space,
            // before any division by w, puts the split at that same fraction of the world length.
            float t = (key.time - fromAlong) / (toAlong - fromAlong);
            Vec4 clip = glm::mix(from, to, t), offset = glm::mix(fromOffset, toOffset, t);
            drawQuad(startClip, clip, startOffset, offset, style.colorAt(start),
                     style.colorAt(key.time), triangles);
            start = key.time, startClip = clip, startOffset = offset;
        }
    }
    drawQuad(startClip, to, startOffset, toOffset, style.colorAt(start), style.colorAt(toAlong),
             triangles);
}

void StrokeRasterizer::drawClippedPiece(Vec4 from, Vec4 to, Vec2 widths, Vec4 fromColor,
                                        Vec4 toColor, TriangleRasterizer& triangles) const {
    // Keep the part in front of the near plane (clip depth 0), so both ends project.
    if (from.z < 0 && to.z < 0) {
        return;
    }
    if (from.z < 0 || to.z < 0) {
        // The depths have different signs here, so the divisor is not 0: depths -1 and 3 give t =
        // 0.25.
        float t = from.z / (from.z - to.z);
        Vec4 cut = glm::mix(from, to, t);
        Vec4 cutColor = glm::mix(fromColor, toColor, t);
        float cutWidth = math::lerp(widths.x, widths.y, t);
        if (from.z < 0) {
            from = cut, fromColor = cutColor, widths.x = cutWidth;
        } else {
            to = cut, toColor = cutColor, widths.y = cutWidth;
        }
        // Rounding can leave the cut a little below 0, which inFront would reject.
        from.z = std::max(from.z, 0.0f);
        to.z = std::max(to.z, 0.0f);
    }
    Vec2 direction = directionOf(from, to);
    // Pieces that are only a dot on the picture end here undrawn.
    if (direction == Vec2(0)) {
        return;
    }
    Vec2 across(-direction.y, direction.x);
    drawQuad(from, to, offsetOf(across, widths.x), offsetOf(across, widths.y), fromColor, toColor,
             triangles);
}

void StrokeRasterizer::drawQuad(Vec4 from, Vec4 to, Vec4 fromOffset, Vec4 toOffset, Vec4 fromColor,
                                Vec4 toColor, TriangleRasterizer& triangles) {
    RasterVertex a{from - fromOffset, toRaster(fromColor)};
    RasterVertex b{from + fromOffset, toRaster(fromColor)};
    RasterVertex c{to + toOffset, toRaster(toColor)};
    RasterVertex d{to - toOffset, toRaster(toColor)};
    triangles.drawTriangle(a, b, c);
    triangles.drawTriangle(a, c, d);
}

}  // namespace engine
