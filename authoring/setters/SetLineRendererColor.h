#pragma once
// Kit component: each time it is enabled it gives the line `colorGradient`, which then colours
// it along its length, every key where it lies. Main thread.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"

namespace posegame {

class SetLineRendererColor : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Gradient colorGradient;

    void onEnable() override {
        if (engine::LineRenderer* line = KitTarget::get(lineRenderer, *this, "lineRenderer")) {
            line->setColorGradient(colorGradient);
        }
    }

    static void describe(engine::TypeBuilder<SetLineRendererColor>& type) {
        type.field("lineRenderer", &SetLineRendererColor::lineRenderer)
            .field("colorGradient", &SetLineRendererColor::colorGradient);
    }
};

}  // namespace posegame
