/*
 * Writes a stored list of named weights back to a renderer, either directly or through tweens. All
 * the restore calls end in restoreWithDuration, which checks the renderer and its map, pairs names
 * with values by position and resolves each name to an index. Problems are logged with this
 * object's name, and a bad entry does not stop the others.
 */
#include "gameplay/blendshapes/BlendShapeSavedState.h"

#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "gameplay/blendshapes/BlendShapeWeightTween.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace posegame {

void BlendShapeSavedState::onEnable() {
    if (restoreOnEnable) {
        restore();
    }
}

void BlendShapeSavedState::reportContentError(const std::string& reason) const {
    engine::Log::error(fmt::format("BlendShapeSavedState '{}': {}", name(), reason));
}

void BlendShapeSavedState::restoreWithDuration(float seconds) {
    engine::SkinnedMeshRenderer* mesh = renderer.get();
    // The map is taken from the renderer's own object, so it has to sit beside the mesh, not
    // beside this state.
    BlendShapeMap* map = mesh ? mesh->getComponent<BlendShapeMap>() : nullptr;
    if (!map) {
        reportContentError(mesh ? "the renderer '" + mesh->name() + "' has no BlendShapeMap"
                                : "no renderer is set");
        return;
    }
    // A mismatch is reported but not fatal: with 3 names and 2 values, entries 0 and 1 are
    // restored and the third name is left alone.
    if (names.size() != values.size()) {
        reportContentError(fmt::format("{} names but {} values; the first {} are restored",
                                       names.size(), values.size(),
                                       std::min(names.size(), values.size())));
    }
    auto& tweens = world().service<engine::TweenManager>();
    for (size_t i = 0; i < std::min(names.size(), values.size()); ++i) {
        // Looking up by name on each restore keeps the weights right when the mesh's shapes have
        // been reordered since baking.
        std::optional<int> index = map->tryGetBlendShapeIndex(names[i]);
        if (!index) {
            // The map has already logged the missing name with its mesh; this second message tells
            // which saved state asked for it.
            reportContentError("no blend shape '" + names[i] + "' to restore");
        } else if (seconds > 0) {
            tweenBlendShapeWeight(tweens, *mesh, *index, values[i], seconds);
        } else {
            mesh->setBlendShapeWeight(*index, values[i]);
        }
    }
}

void BlendShapeSavedState::describe(engine::TypeBuilder<BlendShapeSavedState>& type) {
    type.field("renderer", &BlendShapeSavedState::renderer)
        .field("names", &BlendShapeSavedState::names)
        .field("values", &BlendShapeSavedState::values)
        .field("duration", &BlendShapeSavedState::duration)
        .field("restoreOnEnable", &BlendShapeSavedState::restoreOnEnable);
    // restoreImmediately passes 0 seconds, so it takes the direct branch whatever `duration`
    // holds.
    type.method("restore", &BlendShapeSavedState::restore)
        .method("restoreWithDuration", &BlendShapeSavedState::restoreWithDuration)
        .method("restoreImmediately", &BlendShapeSavedState::restoreImmediately);
}

}  // namespace posegame
