#include "engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Positions snap to 1/16 pixel; pixel i's centre lies at 16 i + 8.
constexpr int kSubpixelBits = 4;
constexpr int64_t kSubpixels = 1 << kSubpixelBits;
constexpr int64_t kHalfPixel = kSubpixels / 2;
// Triangles reaching further out than this many half-pictures from the centre are clipped, so
// that snapped coordinates and edge products stay well inside 64-bit integers.
constexpr float kGuardBand = 4.0f;
constexpr int kMaxPolygon = 12;
// Triangles narrower and lower than this many pixels (whole, not just their visible part)
// have edge functions that fit 32 bits: below 2 × (256 × 16)² plus the steps across them.
constexpr int64_t kSmallTriangle = 256;

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// One edge function: above or at 0 inside (the top-left bias already folded in).
struct Edge {
    int64_t value;        // at the centre of the box's first pixel
    int64_t stepX;        // per pixel to the right
    int64_t stepY;        // per pixel up
    double inverseStepX;  // 1 / stepX (0 when stepX is)
};

// An attribute over the triangle: its value at the box's first pixel centre and its steps.
struct Plane {
    float origin;
    float dx;
    float dy;
};

// How far inside clip plane `plane` a corner lies (negative: outside): the near plane (depth
// 0), the far plane (depth 1), then the guard band's left, right, bottom and top.
float signedDistance(const RasterVertex& v, int plane) {
    const Vec4& p = v.position;
    float band = kGuardBand * p.w;
    const float distances[] = {p.z, p.w - p.z, p.x + band, band - p.x, p.y + band, band - p.y};
    return distances[plane];
}

constexpr int kPlaneCount = 6;

// Bit i set: the corner lies outside plane i.
int outcode(const RasterVertex& v) {
    const Vec4& p = v.position;
    float band = kGuardBand * p.w;
    return static_cast<int>(p.z < 0) | static_cast<int>(p.w - p.z < 0) << 1 |
           static_cast<int>(p.x + band < 0) << 2 | static_cast<int>(band - p.x < 0) << 3 |
           static_cast<int>(p.y + band < 0) << 4 | static_cast<int>(band - p.y < 0) << 5;
}

// Kept within 0..255 (NaN gives 0): corner channels, so that every channel interpolated
// between them stays within it too.
float clampChannel(float value) {
    if (!(value > 0)) {
        return 0;
    }
    return value < 255.0f ? value : 255.0f;
}

// An interpolated channel, rounded to a byte (as the vector code below does it).
uint32_t toChannel(float value) {
    return static_cast<uint32_t>(static_cast<int>(std::min(255.0f, std::max(0.0f, value)) + 0.5f));
}

uint32_t packColor(float r, float g, float b, uint32_t alpha) {
    return toChannel(r) | toChannel(g) << 8 | toChannel(b) << 16 | alpha << 24;
}

// Farthest a corner may lie from the picture, in pixels, for the fixed-point edge functions
// (clipped triangles stay far inside it; anything beyond, NaN included, is not drawn).
constexpr float kMaxCoordinate = 1 << 20;

bool withinReach(Vec2 p) {
    return std::abs(p.x) < kMaxCoordinate && std::abs(p.y) < kMaxCoordinate;
}

constexpr int kNearBit = 1;

// Whether corners in front of the camera (w > 0) run anticlockwise on the picture: the sign
// of the determinant of their (x, y, w), the same as that of the projected triangle's area.
bool facesAway(const Vec4& a, const Vec4& b, const Vec4& c) {
    float determinant = a.x * (b.y * c.w - c.y * b.w) - a.y * (b.x * c.w - c.x * b.w) +
                        a.w * (b.x * c.y - c.x * b.y);
    return determinant > 0;
}

// A coordinate in whole subpixels, rounded to the nearest (halves up).
int64_t snap(float pixels) {
    float scaled = pixels * kSubpixels + 0.5f;
    auto whole = static_cast<int64_t>(scaled);
    return whole - (scaled < static_cast<float>(whole) ? 1 : 0);
}

// A triangle ready to fill: its box of pixels, its edges and its attribute planes.
struct Setup {
    int64_t minX, minY, maxX, maxY;
    bool small;  // spans under kSmallTriangle pixels each way, before clamping to the picture
    Edge edges[3];
    Plane depth;
    Plane channels[4];
};

// Depth and colour along one row of the box: values at pixel n are value + step × n.
struct Row {
    float depth, depthStep;
    float channel[4], channelStep[4];

    Row(const Setup& setup, int64_t row, int channels) {
        auto rowF = static_cast<float>(row);
        depth = setup.depth.origin + setup.depth.dy * rowF;
        depthStep = setup.depth.dx;
        for (int ch = 0; ch < 4; ++ch) {
            channel[ch] =
                ch < channels ? setup.channels[ch].origin + setup.channels[ch].dy * rowF : 0;
            channelStep[ch] = setup.channels[ch].dx;
        }
    }
    uint32_t colorAt(float n, uint32_t alpha) const {
        return packColor(channel[0] + channelStep[0] * n, channel[1] + channelStep[1] * n,
                         channel[2] + channelStep[2] * n, alpha);
    }
};

// The triangle's box of pixels (those whose centre, 16 i + 8, lies between the extreme
// corners), within a `width` × `height` picture; false when it holds none.
bool setBox(const int64_t (&x)[3], const int64_t (&y)[3], int width, int height, Setup& setup) {
    auto firstAtOrAfter = [](int64_t edge) { return -floorDiv(kHalfPixel - edge, kSubpixels); };
    auto lastAtOrBefore = [](int64_t edge) { return floorDiv(edge - kHalfPixel, kSubpixels); };
    auto [lowX, highX] = std::minmax({x[0], x[1], x[2]});
    auto [lowY, highY] = std::minmax({y[0], y[1], y[2]});
    setup.small =
        highX - lowX < kSmallTriangle * kSubpixels && highY - lowY < kSmallTriangle * kSubpixels;
    setup.minX = std::max<int64_t>(0, firstAtOrAfter(lowX));
    setup.maxX = std::min<int64_t>(width - 1, lastAtOrBefore(highX));
    setup.minY = std::max<int64_t>(0, firstAtOrAfter(lowY));
    setup.maxY = std::min<int64_t>(height - 1, lastAtOrBefore(highY));
    return setup.minX <= setup.maxX && setup.minY <= setup.maxY;
}

// Edge k runs from corner k to the next; the corners run anticlockwise.
void setEdges(const int64_t (&x)[3], const int64_t (&y)[3], Setup& setup) {
    int64_t originX = setup.minX * kSubpixels + kHalfPixel;
    int64_t originY = setup.minY * kSubpixels + kHalfPixel;
    for (int k = 0; k < 3; ++k) {
        int from = k, to = (k + 1) % 3;
        int64_t dx = x[to] - x[from];
        int64_t dy = y[to] - y[from];
        // Top-left rule: pixels exactly on a left edge (going down) or a top edge (going
        // left) belong to this triangle; on any other edge to its neighbour.
        bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        int64_t stepX = -dy * kSubpixels;
        setup.edges[k] = {dx * (originY - y[from]) - dy * (originX - x[from]) - (topLeft ? 0 : 1),
                          stepX, dx * kSubpixels,
                          stepX != 0 ? 1.0 / static_cast<double>(stepX) : 0};
    }
}

// Depth and the first `channels` colour channels as planes over the box, in pixels from its
// first pixel centre; `area` is twice the triangle's, in subpixels squared.
void setPlanes(const ScreenVertex* const (&v)[3], const int64_t (&x)[3], const int64_t (&y)[3],
               int64_t area, int channels, Setup& setup) {
    double inverseDet = static_cast<double>(kSubpixels * kSubpixels) / static_cast<double>(area);
    auto px = [&](int i) { return static_cast<double>(x[i] - x[0]) / kSubpixels; };
    auto py = [&](int i) { return static_cast<double>(y[i] - y[0]) / kSubpixels; };
    double ox = static_cast<double>(setup.minX * kSubpixels + kHalfPixel - x[0]) / kSubpixels;
    double oy = static_cast<double>(setup.minY * kSubpixels + kHalfPixel - y[0]) / kSubpixels;
    auto plane = [&](float a0, float a1, float a2) {
        double d1 = a1 - a0, d2 = a2 - a0;
        double dx = (d1 * py(2) - d2 * py(1)) * inverseDet;
        double dy = (d2 * px(1) - d1 * px(2)) * inverseDet;
        return Plane{static_cast<float>(a0 + dx * ox + dy * oy), static_cast<float>(dx),
                     static_cast<float>(dy)};
    };
    setup.depth = plane(v[0]->depth, v[1]->depth, v[2]->depth);
    for (int ch = 0; ch < 4; ++ch) {
        setup.channels[ch] =
            ch < channels ? plane(clampChannel(v[0]->color[ch]), clampChannel(v[1]->color[ch]),
                                  clampChannel(v[2]->color[ch]))
                          : Plane{0, 0, 0};
    }
}

// Snaps the corners to subpixels and sets the triangle up to be filled; false when it is
// culled, has no area or covers no pixel centre of a `width` × `height` picture.
bool setUp(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, bool cullBack,
           int channels, int width, int height, Setup& setup) {
    const ScreenVertex* v[3] = {&a, &b, &c};
    int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = snap(v[i]->position.x);
        y[i] = snap(v[i]->position.y);
    }
    int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (area == 0 || (area > 0 && cullBack)) {
        return false;
    }
    if (area < 0) {  // clockwise: turn it round so that the inside is where edges are >= 0
        std::swap(v[1], v[2]);
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
        area = -area;
    }
    if (!setBox(x, y, width, height, setup)) {
        return false;
    }
    setEdges(x, y, setup);
    setPlanes(v, x, y, area, channels, setup);
    return true;
}

// How many steps of `step` (> 0) bring `value` to 0 or above: ceil(-value / step), found by a
// multiplication and corrected to the exact whole number.
int64_t stepsToReach(int64_t value, int64_t step, double inverseStep) {
    auto n = static_cast<int64_t>(static_cast<double>(-value) * inverseStep);
    while (value + n * step < 0) {
        ++n;
    }
    while (n > 0 && value + (n - 1) * step >= 0) {
        --n;
    }
    return n;
}

// The pixels of box row `row` inside all three edges, as offsets from the box's left edge:
// one run, the triangle being convex; empty when first > last.
void runOf(const Edge (&edges)[3], int64_t row, int64_t span, int64_t& first, int64_t& last) {
    first = 0;
    last = span;
    for (const Edge& edge : edges) {
        int64_t value = edge.value + edge.stepY * row;
        if (edge.stepX > 0) {
            if (value < 0) {
                first = std::max(first, stepsToReach(value, edge.stepX, edge.inverseStepX));
            }
        } else if (value < 0) {
            last = -1;
        } else if (edge.stepX < 0) {
            // The last pixel still inside: steps of -stepX that keep value at 0 or above.
            last = std::min(last, stepsToReach(-value - 1, -edge.stepX, -edge.inverseStepX) - 1);
        }
    }
}

// Four pixels at a time, as the compiler's vector types (SSE2 on x86-64, scalar elsewhere).
using FloatLanes = float __attribute__((vector_size(16)));
using IntLanes = int32_t __attribute__((vector_size(16)));

template <class Lanes, class T>
Lanes loadLanes(const T* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}
template <class Lanes, class T>
void storeLanes(T* to, Lanes lanes) {
    std::memcpy(to, &lanes, sizeof lanes);
}

// The three edge functions of four neighbouring pixels, for triangles small enough that they
// fit 32 bits; advanced four pixels at a time.
struct EdgeLanes {
    IntLanes value[3];
    int32_t step[3];  // per four pixels

    /// Starting at pixel `column` of box row `row`.
    EdgeLanes(const Edge (&edges)[3], int64_t row, int64_t column) {
        for (int k = 0; k < 3; ++k) {
            auto start = static_cast<int32_t>(edges[k].value + edges[k].stepY * row +
                                              edges[k].stepX * column);
            auto stepX = static_cast<int32_t>(edges[k].stepX);
            value[k] = IntLanes{start, start + stepX, start + 2 * stepX, start + 3 * stepX};
            step[k] = 4 * stepX;
        }
    }
    IntLanes inside() const { return (value[0] >= 0) & (value[1] >= 0) & (value[2] >= 0); }
    void advance() {
        for (int k = 0; k < 3; ++k) {
            value[k] += step[k];
        }
    }
};

// Whether no lane of a mask is set.
bool none(IntLanes mask) {
    uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

// A channel of four pixels rounded to bytes, as toChannel does one.
IntLanes toChannels(FloatLanes value) {
    const FloatLanes zero = {}, full = zero + 255.0f;
    value = zero < value ? value : zero;
    value = value < full ? value : full;
    return __builtin_convertvector(value + 0.5f, IntLanes);
}

// A run of box row `row` holding every pixel inside the edges, found in floating point and
// widened by a pixel or two (the edge test then decides each pixel); empty when first > last.
void roughRunOf(const Edge (&edges)[3], int64_t row, int64_t span, int64_t& first, int64_t& last) {
    first = 0;
    last = span;
    for (const Edge& edge : edges) {
        auto value = static_cast<double>(edge.value + edge.stepY * row);
        if (edge.stepX > 0) {
            first = std::max(first, static_cast<int64_t>(-value * edge.inverseStepX) - 1);
        } else if (edge.stepX < 0) {
            last = std::min(last, static_cast<int64_t>(-value * edge.inverseStepX) + 1);
        } else if (value < 0) {
            last = -1;
        }
    }
}

// Pixels begin..end-1 of a box row written where nearer than the depth there (and, with
// TestEdges, inside the edges). Four pixels are read and written back at a time, changed or
// not, so the picture's buffers are padded past their end.
template <bool Smooth, bool TestEdges>
void opaqueRun(const Row& row, uint32_t flatColor, int begin, int end, EdgeLanes* edges,
               uint32_t* colors, float* depths) {
    const IntLanes lane = {0, 1, 2, 3};
    const auto opaque = static_cast<int32_t>(0xFF000000u);
    for (int n = begin; n < end; n += 4) {
        IntLanes index = n + lane;
        IntLanes cover = index < end;
        if constexpr (TestEdges) {
            cover &= edges->inside();
            edges->advance();
        }
        FloatLanes at = __builtin_convertvector(index, FloatLanes);
        FloatLanes z = row.depth + row.depthStep * at;
        FloatLanes oldDepth = loadLanes<FloatLanes>(depths + n);
        IntLanes nearer = (z < oldDepth) & cover;
        if (none(nearer)) {
            continue;
        }
        storeLanes(depths + n, nearer ? z : oldDepth);
        IntLanes color = IntLanes{} + static_cast<int32_t>(flatColor);
        if constexpr (Smooth) {
            color = toChannels(row.channel[0] + row.channelStep[0] * at) |
                    toChannels(row.channel[1] + row.channelStep[1] * at) << 8 |
                    toChannels(row.channel[2] + row.channelStep[2] * at) << 16 | opaque;
        }
        IntLanes oldColor = loadLanes<IntLanes>(colors + n);
        storeLanes(colors + n, nearer ? color : oldColor);
    }
}

// Pixels begin..end-1 of a row blended over the picture where nearer; the depth is kept.
template <bool Smooth>
void blendedRun(const Row& row, uint32_t flatColor, int begin, int end, uint32_t* colors,
                const float* depths) {
    detail::Premultiplied flat(flatColor);
    for (int n = begin; n < end; ++n) {
        auto at = static_cast<float>(n);
        if (!(row.depth + row.depthStep * at < depths[n])) {
            continue;
        }
        if constexpr (Smooth) {
            uint32_t alpha = toChannel(row.channel[3] + row.channelStep[3] * at);
            colors[n] = FrameBuffer::blend(colors[n], row.colorAt(at, alpha));
        } else {
            colors[n] = flat.over(colors[n]);
        }
    }
}

}  // namespace

ScreenVertex TriangleRasterizer::toScreen(const RasterVertex& vertex) const {
    const Vec4& p = vertex.position;
    float inverseW = 1.0f / p.w;
    return {Vec2((p.x * inverseW * 0.5f + 0.5f) * static_cast<float>(target_.width()),
                 (p.y * inverseW * 0.5f + 0.5f) * static_cast<float>(target_.height())),
            p.z * inverseW, vertex.color};
}

int TriangleRasterizer::clip(RasterVertex* polygon, int count) {
    RasterVertex scratch[kMaxPolygon];
    for (int plane = 0; plane < kPlaneCount && count > 0; ++plane) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const RasterVertex& from = polygon[i];
            const RasterVertex& to = polygon[(i + 1) % count];
            float dFrom = signedDistance(from, plane);
            float dTo = signedDistance(to, plane);
            if (dFrom >= 0) {
                scratch[kept++] = from;
            }
            if ((dFrom >= 0) != (dTo >= 0)) {
                float t = dFrom / (dFrom - dTo);
                scratch[kept++] = {glm::mix(from.position, to.position, t),
                                   glm::mix(from.color, to.color, t)};
            }
        }
        std::copy(scratch, scratch + kept, polygon);
        count = kept;
    }
    return count < 3 ? 0 : count;
}

void TriangleRasterizer::drawTriangle(const RasterVertex& a, const RasterVertex& b,
                                      const RasterVertex& c) {
    int codeA = outcode(a), codeB = outcode(b), codeC = outcode(c);
    if ((codeA & codeB & codeC) != 0) {
        return;  // wholly outside one plane
    }
    if (culling_ == FaceCulling::Back && ((codeA | codeB | codeC) & kNearBit) == 0 &&
        facesAway(a.position, b.position, c.position)) {
        return;
    }
    if ((codeA | codeB | codeC) == 0) {
        drawScreenTriangle(toScreen(a), toScreen(b), toScreen(c));
        return;
    }
    RasterVertex polygon[kMaxPolygon] = {a, b, c};
    int count = clip(polygon, 3);
    if (count == 0) {
        return;
    }
    ScreenVertex first = toScreen(polygon[0]);
    ScreenVertex previous = toScreen(polygon[1]);
    for (int i = 2; i < count; ++i) {
        ScreenVertex next = toScreen(polygon[i]);
        drawScreenTriangle(first, previous, next);
        previous = next;
    }
}

void TriangleRasterizer::drawScreenTriangle(const ScreenVertex& a, const ScreenVertex& b,
                                            const ScreenVertex& c) {
    if (!withinReach(a.position) || !withinReach(b.position) || !withinReach(c.position)) {
        return;
    }
    bool smooth = a.color != b.color || a.color != c.color;
    bool opaque = blendMode_ == BlendMode::Opaque;
    if (opaque) {
        smooth ? fill<BlendMode::Opaque, true>(a, b, c) : fill<BlendMode::Opaque, false>(a, b, c);
    } else {
        smooth ? fill<BlendMode::Alpha, true>(a, b, c) : fill<BlendMode::Alpha, false>(a, b, c);
    }
}

template <BlendMode Mode, bool Smooth>
void TriangleRasterizer::fill(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    // Opaque pixels are written fully opaque; blended ones carry their alpha.
    constexpr bool kOpaque = Mode == BlendMode::Opaque;
    constexpr int kChannels = !Smooth ? 0 : kOpaque ? 3 : 4;
    Setup setup;
    if (!setUp(a, b, c, culling_ == FaceCulling::Back, kChannels, target_.width(), target_.height(),
               setup)) {
        return;
    }
    uint32_t flatColor = 0;
    if constexpr (!Smooth) {
        const Vec4& color = a.color;
        flatColor = packColor(clampChannel(color.r), clampChannel(color.g), clampChannel(color.b),
                              kOpaque ? 255 : toChannel(clampChannel(color.a)));
    }
    int64_t span = setup.maxX - setup.minX;
    // Small opaque triangles test the pixels of a rough run per row against the edges;
    // others find each row's exact run first.
    bool small = kOpaque && setup.small;
    for (int64_t row = 0; row <= setup.maxY - setup.minY; ++row) {
        int64_t first = 0, last = span;
        if (small) {
            roughRunOf(setup.edges, row, span, first, last);
        } else {
            runOf(setup.edges, row, span, first, last);
        }
        if (first > last) {
            continue;
        }
        int y = static_cast<int>(setup.minY + row);
        uint32_t* colors = target_.colorRow(y) + setup.minX;
        float* depths = target_.depthRow(y) + setup.minX;
        Row values(setup, row, kChannels);
        int begin = static_cast<int>(first), end = static_cast<int>(last) + 1;
        if constexpr (kOpaque) {
            if (small) {
                EdgeLanes edges(setup.edges, row, first);
                opaqueRun<Smooth, true>(values, flatColor, begin, end, &edges, colors, depths);
            } else {
                opaqueRun<Smooth, false>(values, flatColor, begin, end, nullptr, colors, depths);
            }
        } else {
            blendedRun<Smooth>(values, flatColor, begin, end, colors, depths);
        }
    }
}

}  // namespace engine
