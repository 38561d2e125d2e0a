#pragma once
// Draws a line from `from` towards `to` (carried `extendedLength` further) that ends at the
// first obstacle a ray meets (every layer but "Ignore Raycast"). Evaluated at start and each
// physics step; its disabling can fold the line onto `from`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"

namespace posegame {

class DrawLineRendererBetween : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    /// When disabled, both line points go to `from`.
    bool clearLineRendererPointsWhenDisablec = true;
    /// World units beyond `to`, along the direction from `from`.
    float extendedLength = 0;

    void start() override;
    void fixedUpdate() override;
    void onDisable() override;
    /// Sets the line's two points now.
    void evaluate();

    static void describe(engine::TypeBuilder<DrawLineRendererBetween>& type);
};

}  // namespace posegame
