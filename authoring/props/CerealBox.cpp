/*
 * Turns movement of the box into spawned pieces: start() takes the pouring volume and the level,
 * update() measures the distance since the last pour, and spawnPiece() enforces the limit and
 * places the piece.
 */
#include "authoring/props/CerealBox.h"

#include "authoring/KitTarget.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "shell/utils/RandomUtils.h"

#include <glm/geometric.hpp>

namespace posegame {
namespace {

constexpr float kPourStep = 0.1f;

const engine::Mesh* meshOf(const engine::Transform& volume) {
    const auto* renderer = volume.sceneObject().getComponent<engine::MeshRenderer>();
    return renderer ? renderer->mesh() : nullptr;
}

// Gives an offset to either side of the centre: a size of 2 draws from -1 to 1.
float drawAcross(float size) {
    return RandomUtils::getRange(-size / 2, size / 2);
}

}  // namespace

void CerealBox::describe(engine::TypeBuilder<CerealBox>& type) {
    type.field("spawnBounds", &CerealBox::spawnBounds)
        .field("cerealPiecePrefab", &CerealBox::cerealPiecePrefab)
        .field("maxCerealPieceCount", &CerealBox::maxCerealPieceCount)
        .field("spawnedCerealCount", &CerealBox::spawnedCerealCount)
        .field("shouldPourCereal", &CerealBox::shouldPourCereal)
        .field("lastPosition", &CerealBox::lastPosition);
    type.method("setShouldPourCereal", &CerealBox::setShouldPourCereal);
}

void CerealBox::start() {
    level = Level::of(*this);
    if (engine::Transform* volume = KitTarget::get(spawnBounds, *this, "spawnBounds")) {
        // Without a renderer or mesh, `bounds` keeps the value it had.
        if (const engine::Mesh* mesh = meshOf(*volume)) {
            bounds = mesh->bounds();
        }
    }
}

void CerealBox::update() {
    if (!shouldPourCereal) {
        return;
    }
    engine::Vec3 position = transform().position();
    // One frame drops at most one piece, however far the box jumped. The position is recorded even
    // if spawnPiece() then finds the limit reached.
    if (glm::length(position - lastPosition) > kPourStep) {
        lastPosition = position;
        spawnPiece();
    }
}

void CerealBox::spawnPiece() {
    const engine::SceneObject* piece = cerealPiecePrefab.get();
    if (spawnedCerealCount >= maxCerealPieceCount || !piece) {
        return;
    }
    ++spawnedCerealCount;
    engine::Vec3 size = bounds.size();
    engine::Vec3 at =
        bounds.center + engine::Vec3(drawAcross(size.x), drawAcross(size.y), drawAcross(size.z));
    // The point was drawn in the volume's local space; converting it now makes it follow the
    // volume's current position, rotation and scale.
    if (const engine::Transform* volume = spawnBounds.get()) {
        at = volume->transformPoint(at);
    }
    Level* into = level.get();
    engine::SceneObject& made = world().service<engine::AssetLibrary>().instantiate(
        *piece, at, engine::math::kIdentity, into ? &into->transform() : nullptr);
    // Set after parenting, so the piece ends up with the template's local scale.
    made.transform().setLocalScale(piece->transform().localScale());
}

}  // namespace posegame
