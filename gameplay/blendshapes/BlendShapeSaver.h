#pragma once
// Gives a blend-shape level its starting face. Generating (a tool, never while playing) bakes
// the current weights of every active mesh of `model` into BlendShapeSavedState children, one
// per mesh with shapes, in place of those baked before. At the end of the level's first frame it
// restores those states, moves every guide line's control point to the restored weights and lets
// the guide points measure their targets again; the weights the meshes were authored with stay the
// goal. Placed in level templates. Main thread.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "shell/generators/Generator.h"

namespace posegame {

class BlendShapeModel;

class BlendShapeSaver : public Generator {
public:
    engine::Ref<BlendShapeModel> model;

    /// Children "Saved State (<mesh object>)" holding the present weights of `model`'s meshes.
    void generate() override;
    /// Removes the children that hold a saved state, so that generating again bakes anew.
    void clearGenerated() override;
    void start() override;

    static void describe(engine::TypeBuilder<BlendShapeSaver>& type) {
        type.field("model", &BlendShapeSaver::model);
        type.method("generate", &BlendShapeSaver::generate);
    }

private:
    engine::Routine restoreAtEndOfFirstFrame();
    void restoreSavedStates();
    void alignGuidePoints();
};

}  // namespace posegame
