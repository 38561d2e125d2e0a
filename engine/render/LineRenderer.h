#pragma once
// Draws a polyline through its positions (world space, or its object's space when useWorldSpace
// is off); width runs from the start value to the end one, and so does the colour unless a
// colour gradient is set, which then colours the line along its length, key by key. Main
// thread.

#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// New positions are zero; values below 0 count as 0.
    void setPositionCount(int count);
    /// Throw std::out_of_range unless 0 <= index < positionCount().
    Vec3 getPosition(int index) const;
    void setPosition(int index, Vec3 position);
    const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    /// The positions in world space.
    std::vector<Vec3> worldPositions() const;

    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool useWorldSpace) { useWorldSpace_ = useWorldSpace; }
    /// Joins the last position back to the first.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// Widths in world units.
    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void setEndColor(Color color) { endColor_ = color; }
    /// The colours along the length (0 at the start, 1 at the end); without keys the line runs
    /// from startColor to endColor.
    const Gradient& colorGradient() const { return colorGradient_; }
    void setColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
    /// The colour at `along` of the length (0..1).
    Color colorAt(float along) const;
    /// Some colour of the line is less than opaque.
    bool hasTranslucentColor() const;

    /// Box around the world positions (the object's position without any), grown by the wider
    /// of the two widths.
    Bounds bounds() const override;

    static void describe(TypeBuilder<LineRenderer>& type);

private:
    std::vector<Vec3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    Gradient colorGradient_;
};

}  // namespace engine
