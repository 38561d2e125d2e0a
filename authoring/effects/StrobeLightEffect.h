#pragma once
// A strobe light: from its start it swings about its local z between -`range` and +`range`
// degrees and fades its light's material between `fromColor` and `toColor`, each way taking a
// random time between `speed` and 1.5 × `speed` seconds, endlessly. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"

namespace posegame {

class StrobeLightEffect : public engine::Component {
public:
    engine::Color fromColor = engine::Color::white();
    engine::Color toColor = engine::Color::white();
    /// The lamp's visible surface.
    engine::Ref<engine::MeshRenderer> light;
    /// Degrees either side.
    float range = 10;
    /// Shortest seconds for one way.
    float speed = 2;

    void start() override;

    static void describe(engine::TypeBuilder<StrobeLightEffect>& type);

private:
    engine::Sequence swing_;
    engine::Sequence fade_;
};

}  // namespace posegame
