#pragma once
// Sets one named blend shape of a skinned mesh whenever it is enabled: weight = ratio × 100 ×
// `blendShapeScale`, at once or tweened over `duration` seconds. Resolves the name when
// created; a missing renderer or name is a content error naming this object, and the setter
// then sets nothing. Placed in level templates; scene events may call setBlendShapeValue.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace engine {
class SkinnedMeshRenderer;
}

namespace posegame {

class BlendShapeMap;

class SetBlendShapeValue : public engine::Behaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    /// 1 = the full shape (times `blendShapeScale`).
    float ratio = 0;
    float blendShapeScale = 1;
    std::string name;
    /// The map on the renderer's object (added there when it has none); state.
    engine::Ref<BlendShapeMap> blendShapeMap;
    /// The shape of `name`, -1 when unresolved; state.
    int blendShapeIndex = -1;
    /// Seconds; 0 sets the weight at once.
    float duration = 0;

    void awake() override;
    void onEnable() override { setBlendShapeValue(ratio); }

    /// Stores `value` and sets the shape's weight from it; a weight that is not finite is
    /// refused with an error.
    void setBlendShapeValue(float value);

    static void describe(engine::TypeBuilder<SetBlendShapeValue>& type);

private:
    void reportContentError(const std::string& reason) const;
};

}  // namespace posegame
