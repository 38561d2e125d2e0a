#pragma once
// Kit component: each time it is enabled it sets the main colour of the renderer's own material
// to `color`, keeping the current value of each channel whose ignore flag is set: at once when
// `duration` is 0, else through a tween with the default easing. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace posegame {

class SetRendererMaterialColor : public engine::Component {
public:
    engine::Color color;
    engine::Ref<engine::MeshRenderer> renderer;
    bool ignoreA = false;
    bool ignoreR = false;
    bool ignoreG = false;
    bool ignoreB = false;
    /// Seconds of the tween; 0 sets the colour at once.
    float duration = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetRendererMaterialColor>& type);
};

}  // namespace posegame
