#pragma once
// The crate challenge's level: one template replayed for each of the challenge's levels, each
// time with the crate layout of its level number and with the man and the girl taking turns
// (the man on odd levels). When created it shows the layout beside the level (destroyed with
// it) with randomly chosen crate materials and moves every cross-line goal of the level to
// 1.5 beyond the furthest crate. Each physics step a foot that is not being dragged steps on
// the crate right below it. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"

#include <vector>

namespace engine {
class Renderer;
}

namespace posegame {

class Crate;
class IKGuidePoint;

class CrateChallengeLevel : public BlendShapeLevel {
public:
    /// How far below a foot's handle a crate is stepped on.
    static constexpr float kFootRayLength = 1.5f;
    /// The finish line lies this far beyond the furthest crate.
    static constexpr float kLineBeyondCrates = 1.5f;

    /// One crate layout per level; level n uses layout (n - 1) mod count.
    std::vector<engine::Ref<engine::SceneObject>> cratesForLevelIndexes;
    /// Renderers whose first material a crate may get.
    std::vector<engine::Ref<engine::Renderer>> crateMaterials;
    /// The layout shown.
    engine::Ref<engine::SceneObject> cratesContainer;
    /// Its crates.
    std::vector<engine::Ref<Crate>> allCrates;
    int obstacleLayerMask = 0;
    engine::Ref<IKGuidePoint> leftFoot;
    engine::Ref<IKGuidePoint> rightFoot;
    engine::Ref<engine::SceneObject> girl;
    engine::Ref<engine::SceneObject> man;

    /// The base set-up, then the character, its feet, the layout and the finish line.
    void awake() override;
    /// Steps on the crates below the feet that are not being dragged.
    void fixedUpdate() override;
    /// The layout goes with the level.
    void onDestroy() override;

    static void describe(engine::TypeBuilder<CrateChallengeLevel>& type);

private:
    void showCharacter(int layoutIndex);
    void findFeet(engine::SceneObject& character);
    /// Shows the layout, collects its crates and paints them; the furthest crate z (at least
    /// -1).
    float placeCrates(engine::SceneObject& layout);
    void moveFinishLines(float z);
    void stepOnCrateBelow(const IKGuidePoint& foot);
};

}  // namespace posegame
