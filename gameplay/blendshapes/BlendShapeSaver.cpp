/*
 * Bakes the weights of a character's meshes into child objects and, in play, applies them and
 * brings the guide points into line. Baking and playing meet only in those children: generate
 * writes them and restoreSavedStates finds them again by searching below this object. At start a
 * routine waits for the end of the frame, restores the states and then aligns, in that order,
 * because the alignment works from the restored weights.
 */
#include "gameplay/blendshapes/BlendShapeSaver.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/routine/Waits.h"
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "gameplay/blendshapes/BlendShapeModel.h"
#include "gameplay/blendshapes/BlendShapeSavedState.h"
#include "gameplay/guidepoints/BlendShapeGuideLine.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

constexpr int kSearchDepth = 10;

/// The level the saver lies in, else the root of its tree.
const engine::Transform& levelRootOf(const engine::Component& component) {
    Level* level = Level::of(component);
    return level ? level->transform() : *component.transform().root();
}

}  // namespace

// Only adds children, so clearGenerated has to run first or a second bake would stand beside the
// old one. Without a model it does nothing.
void BlendShapeSaver::generate() {
    BlendShapeModel* character = model.get();
    if (!character) {
        return;
    }
    std::vector<engine::SkinnedMeshRenderer*> meshes;
    TransformUtils::findAll<engine::SkinnedMeshRenderer>(&character->transform(), meshes,
                                                         kSearchDepth, false);
    for (engine::SkinnedMeshRenderer* mesh : meshes) {
        std::vector<std::string> names = BlendShapeMap::getBlendShapeNames(mesh->sceneObject());
        if (names.empty()) {
            continue;
        }
        engine::SceneObject& child =
            world().createObject("Saved State (" + mesh->name() + ")", &transform());
        auto& state = child.addComponent<BlendShapeSavedState>();
        state.renderer = mesh;
        // The list is moved into the state, so from here on the loop reads state.names; `names` no
        // longer holds the shapes.
        state.names = std::move(names);
        for (size_t index = 0; index < state.names.size(); ++index) {
            // Pushed in index order, which keeps values[i] the weight of names[i].
            state.values.push_back(mesh->getBlendShapeWeight(static_cast<int>(index)));
        }
    }
}

void BlendShapeSaver::clearGenerated() {
    // Collected first and destroyed afterwards, because destroying a child while walking
    // children() would change the list being iterated.
    std::vector<engine::Ref<engine::SceneObject>> baked;
    for (const auto& child : sceneObject().children()) {
        if (child->getComponent<BlendShapeSavedState>()) {
            baked.emplace_back(child.get());
        }
    }
    for (const auto& child : baked) {
        if (engine::SceneObject* object = child.get()) {
            world().destroyImmediate(*object);
        }
    }
}

void BlendShapeSaver::start() {
    startRoutine(restoreAtEndOfFirstFrame());
}

engine::Routine BlendShapeSaver::restoreAtEndOfFirstFrame() {
    // Waiting lets the other objects finish their own first-frame set-up before the weights are
    // replaced.
    co_await engine::endOfFrame();
    restoreSavedStates();
    alignGuidePoints();
}

void BlendShapeSaver::restoreSavedStates() {
    std::vector<BlendShapeSavedState*> states;
    TransformUtils::findAll<BlendShapeSavedState>(&transform(), states, kSearchDepth, false);
    for (BlendShapeSavedState* state : states) {
        // Baked states keep the default duration of 0, so their weights are set at once and are in
        // place when alignGuidePoints runs.
        state->restore();
    }
}

// Searches from the level's root, not from this object, since the guide lines and points need not
// lie below the saver.
void BlendShapeSaver::alignGuidePoints() {
    const engine::Transform& root = levelRootOf(*this);
    std::vector<BlendShapeGuideLine*> lines;
    TransformUtils::findAll<BlendShapeGuideLine>(&root, lines, kSearchDepth, false);
    for (BlendShapeGuideLine* line : lines) {
        line->syncControlPointWithBlendShapeValue();
        BlendShapeGuidePoint* point = line->point.get();
        // A line without a point, or a point without a control point, is skipped. Otherwise the
        // handle, already moved by the sync above, is pulled back within the point's bounds.
        if (engine::Transform* handle = point ? point->controlPoint.get() : nullptr) {
            handle->setPosition(point->snapToBounds(handle->position()));
        }
    }
    // A separate pass after all the lines, so each point measures with its handle in its final
    // place; it also reaches points that no line refers to.
    std::vector<BlendShapeGuidePoint*> points;
    TransformUtils::findAll<BlendShapeGuidePoint>(&root, points, kSearchDepth, false);
    for (BlendShapeGuidePoint* point : points) {
        point->computeTargetLocalPosition();
    }
}

}  // namespace posegame
