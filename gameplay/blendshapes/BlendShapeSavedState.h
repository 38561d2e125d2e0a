#pragma once
// A baked set of blend-shape weights of one skinned mesh (by shape name), restored at once or
// over `duration` seconds: the starting face of a blend-shape level. Baked by BlendShapeSaver
// into level templates; restored by it at the end of the level's first frame, or when enabled
// with `restoreOnEnable`. Names are looked up in the BlendShapeMap on the renderer's object.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
}

namespace posegame {

class BlendShapeSavedState : public engine::Behaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    std::vector<std::string> names;
    /// Weights parallel to `names` (100 = the full shape).
    std::vector<float> values;
    /// Seconds the restore takes; 0 or less sets the weights at once.
    float duration = 0;
    bool restoreOnEnable = false;

    void onEnable() override;

    /// Restores over `duration`.
    void restore() { restoreWithDuration(duration); }
    /// Tweens every saved weight over `seconds`, or sets them all now when `seconds` <= 0.
    /// A name the map lacks, a missing map or a length mismatch is logged as a content error
    /// naming this object; every weight that can be restored still is.
    void restoreWithDuration(float seconds);
    void restoreImmediately() { restoreWithDuration(0); }

    static void describe(engine::TypeBuilder<BlendShapeSavedState>& type);

private:
    void reportContentError(const std::string& reason) const;
};

}  // namespace posegame
