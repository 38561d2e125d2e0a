/*
 * Tweens one blend-shape weight through a getter and a setter that look the renderer up again on
 * each call.
 */
#include "gameplay/blendshapes/BlendShapeWeightTween.h"

namespace posegame {

engine::Tween tweenBlendShapeWeight(engine::TweenManager& tweens,
                                    engine::SkinnedMeshRenderer& renderer, int index, float end,
                                    float duration) {
    // Both callbacks and the tween's target share this handle, so neither callback captures the
    // caller's bare reference.
    engine::Ref<engine::SkinnedMeshRenderer> mesh(&renderer);
    return tweens
        .to([mesh, index] { return mesh.require().getBlendShapeWeight(index); },
            [mesh, index](float weight) { mesh.require().setBlendShapeWeight(index, weight); }, end,
            duration)
        .setTarget(mesh);
}

}  // namespace posegame
