/*
 * Prepares one replay of the crate level in awake and then, on physics steps, makes feet that are
 * not held step on crates. awake is a chain: the level number picks both the character and the
 * layout, the character yields the two foot guide points, and the placed layout yields the z at
 * which the finish lines are put. fixedUpdate works from those feet and the obstacle mask. The
 * layout is moved out of this level's own hierarchy, so onDestroy has to destroy it explicitly.
 */
#include "meta/challenges/CrateChallengeLevel.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/progress/CrossLineProgressProvider.h"
#include "gameplay/props/Crate.h"
#include "shell/utils/CollectionUtils.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

constexpr int kFootSearchDepth = 10;
constexpr int kCrateSearchDepth = 5;
constexpr int kFinishLineSearchDepth = 15;
constexpr float kNoCrateZ = -1;

}  // namespace

void CrateChallengeLevel::awake() {
    BlendShapeLevel::awake();
    // The mask is computed from the world's layers here, so a value set through the described
    // field does not survive awake.
    obstacleLayerMask = static_cast<int>(world().layers().mask({"Obstacle"}));
    // Level 1 gives index 0. A levelIndex of 0 or below is clamped to 0 as well, which keeps the
    // remainders taken from it from going negative.
    int layoutIndex = std::max(levelIndex - 1, 0);
    showCharacter(layoutIndex);
    if (cratesForLevelIndexes.empty()) {
        engine::Log::error("CrateChallengeLevel '" + name() + "': no crate layouts are set");
        return;
    }
    // Layouts repeat when there are more levels than layouts: with 3 layouts, level 5 has index 4
    // and uses entry 4 % 3 = 1, the second one.
    engine::SceneObject* layout =
        cratesForLevelIndexes[static_cast<size_t>(layoutIndex) % cratesForLevelIndexes.size()]
            .get();
    if (!layout) {
        engine::Log::error("CrateChallengeLevel '" + name() + "': crate layout " +
                           std::to_string(layoutIndex % cratesForLevelIndexes.size() + 1) +
                           " is empty");
        return;
    }
    // A layout without crates yields -1, which puts the lines at z = -1 + 1.5 = 0.5.
    moveFinishLines(placeCrates(*layout) + kLineBeyondCrates);
}

void CrateChallengeLevel::showCharacter(int layoutIndex) {
    bool girlsTurn = layoutIndex % 2 == 1;
    // Only the other one is switched off: switched off and on again, the shown one would
    // wake before the rest of the level, its steps before the level's other steps.
    TransformUtils::setShown(girlsTurn ? man : girl, false);
    engine::SceneObject* shown = girlsTurn ? girl.get() : man.get();
    if (!shown) {
        engine::Log::error("CrateChallengeLevel '" + name() + "': no " +
                           (girlsTurn ? "girl" : "man") + " is set");
        return;
    }
    shown->setActive(true);
    findFeet(*shown);
}

void CrateChallengeLevel::findFeet(engine::SceneObject& character) {
    std::vector<IKGuidePoint*> points;
    TransformUtils::findAll<IKGuidePoint>(&character.transform(), points, kFootSearchDepth, true);
    // When several points match, the last one found wins. A foot the character lacks keeps the
    // reference it had before, which may have been set through the described fields.
    for (IKGuidePoint* point : points) {
        if (point->effectorType == engine::EffectorType::LeftFoot) {
            leftFoot = point;
        } else if (point->effectorType == engine::EffectorType::RightFoot) {
            rightFoot = point;
        }
    }
    if (!leftFoot || !rightFoot) {
        engine::Log::error("CrateChallengeLevel '" + name() + "': '" + character.name() +
                           "' lacks a guide point for each foot; crates below a missing foot "
                           "are not stepped on");
    }
}

float CrateChallengeLevel::placeCrates(engine::SceneObject& layout) {
    // Kept because the layout can no longer be reached through this level's children once it is
    // re-parented below.
    cratesContainer = &layout;
    // Beside the level rather than in it, so that the level's own searches pass it by.
    layout.transform().setParent(transform().parent());
    layout.setActive(true);
    std::vector<Crate*> crates;
    TransformUtils::findAll<Crate>(&layout.transform(), crates, kCrateSearchDepth, false);
    // The starting value is also the floor of the result: crates at z 2, 6 and 4 give 6, while
    // crates that all lie behind -1 still give -1.
    float furthest = kNoCrateZ;
    allCrates.clear();
    for (Crate* crate : crates) {
        allCrates.emplace_back(crate);
        auto* renderer = TransformUtils::find<engine::MeshRenderer>(&crate->transform(),
                                                                    kCrateSearchDepth, false);
        if (renderer && !crateMaterials.empty()) {
            // The draw is made for each crate, so crates of one layout can differ. An empty sample
            // leaves the crate with the material it has.
            if (engine::Renderer* source = CollectionUtils::random(crateMaterials).get()) {
                // The samples may sit in an inactive object that never woke to make its own.
                source->createDescribedMaterial();
                renderer->setSharedMaterial(source->sharedMaterial());
            }
        }
        furthest = std::max(furthest, crate->transform().position().z);
    }
    return furthest;
}

void CrateChallengeLevel::moveFinishLines(float z) {
    std::vector<CrossLineProgressProvider*> lines;
    TransformUtils::findAll<CrossLineProgressProvider>(&transform(), lines, kFinishLineSearchDepth,
                                                       true);
    for (CrossLineProgressProvider* line : lines) {
        engine::Transform& at = line->transform();
        engine::Vec3 position = at.position();
        // Only z changes, so each line keeps its own x and y; a furthest crate at 6 puts the lines
        // at 7.5.
        position.z = z;
        // The provider takes its threshold from its target point again when it starts and at
        // every reading.
        at.setPosition(position);
    }
}

void CrateChallengeLevel::fixedUpdate() {
    for (const engine::Ref<IKGuidePoint>& foot : {leftFoot, rightFoot}) {
        // A missing foot is skipped on its own, so the other one still steps on crates.
        if (const IKGuidePoint* point = foot.get(); point && !point->isTouchDown) {
            stepOnCrateBelow(*point);
        }
    }
}

void CrateChallengeLevel::stepOnCrateBelow(const IKGuidePoint& foot) {
    const engine::Transform* handle = foot.controlPoint.get();
    if (!handle) {
        return;
    }
    auto hit = world().service<engine::PhysicsWorld>().raycast(
        handle->position(), engine::Vec3(0, -1, 0), kFootRayLength,
        static_cast<uint32_t>(obstacleLayerMask));
    const engine::Collider* collider = hit ? hit->collider.get() : nullptr;
    if (!collider) {
        return;
    }
    // Only the one hit returned by the ray is examined: if no Crate is found from that collider,
    // nothing is stepped on.
    if (Crate* crate =
            TransformUtils::find<Crate>(&collider->transform(), kCrateSearchDepth, false)) {
        // Runs again on each physics step while the foot stays above the crate, so the crate
        // receives repeated calls rather than a single one.
        crate->handleSteppedOn(hit->point);
    }
}

void CrateChallengeLevel::onDestroy() {
    // The layout may already be gone or be waiting for destruction by the time the level goes; the
    // checks avoid a second request.
    if (engine::SceneObject* layout = cratesContainer.get();
        layout && !layout->isPendingDestroy()) {
        world().destroy(*layout);
    }
    BlendShapeLevel::onDestroy();
}

void CrateChallengeLevel::describe(engine::TypeBuilder<CrateChallengeLevel>& type) {
    using L = CrateChallengeLevel;
    // cratesContainer and allCrates are left out because placeCrates fills them while the level
    // runs.
    type.field("cratesForLevelIndexes", &L::cratesForLevelIndexes)
        .field("crateMaterials", &L::crateMaterials)
        .field("obstacleLayerMask", &L::obstacleLayerMask)
        .field("leftFoot", &L::leftFoot)
        .field("rightFoot", &L::rightFoot)
        .field("girl", &L::girl)
        .field("man", &L::man);
}

}  // namespace posegame
