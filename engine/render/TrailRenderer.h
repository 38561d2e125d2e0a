#pragma once
// Draws a trail behind its moving object: after the frame's motion (late update) it records the
// object's world position once the object is minVertexDistance from the last point recorded
// (expired or not), and drops points older than time() seconds of game time. Main thread.

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

class TrailRenderer : public Renderer {
public:
    /// Seconds a point lives.
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    /// World distance the object must move before a new point is recorded.
    float minVertexDistance() const { return minVertexDistance_; }
    void setMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    /// While off, no points are recorded (recorded ones still expire).
    bool emitting() const { return emitting_; }
    void setEmitting(bool emitting) { emitting_ = emitting; }
    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void setEndColor(Color color) { endColor_ = color; }

    /// Recorded world points, oldest first.
    const std::vector<Vec3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Forgets every point; the next late update records one where the object is.
    void clear();

    void lateUpdate() override;
    /// Box around the points (the object's position without any), grown by the wider width.
    Bounds bounds() const override;

    /// Content sets the settings above; scene events may call clear.
    static void describe(TypeBuilder<TrailRenderer>& type);

private:
    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    std::vector<Vec3> positions_;
    std::vector<double> times_;  // game time each point was recorded, parallel to positions_
    std::optional<Vec3> lastRecorded_;
};

}  // namespace engine
