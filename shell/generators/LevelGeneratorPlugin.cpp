/*
 * Shared helpers with which the plugins look up the colour key, the car's pixel and their prefabs,
 * and put objects into the level. A missing key, car pixel or prefab ends in std::runtime_error,
 * so callers use the returned reference without a null check. place() applies the orientation
 * transformer itself, so callers hand it straight level-space coordinates.
 */
#include "shell/generators/LevelGeneratorPlugin.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "shell/generators/CarLevelGeneratorPlugin.h"
#include "shell/generators/LevelGeneratorColorConfig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace posegame {

const LevelGeneratorColorConfig& LevelGeneratorPlugin::colorConfig(
    const LevelGenerator::Context& context) {
    const LevelGeneratorColorConfig* config = context.levelGenerator.require().colorConfig.get();
    if (!config) {
        throw std::runtime_error("the LevelGenerator has no colorConfig");
    }
    return *config;
}

// Needs a scan that has already met the car: until the car plugin has claimed a pixel its list is
// empty and this throws.
IntVec2 LevelGeneratorPlugin::carCoord(const LevelGenerator::Context& context) {
    const auto& car = context.getPlugin<CarLevelGeneratorPlugin>();
    if (car.coordsInTexture.empty()) {
        throw std::runtime_error(
            "the picture has no car pixel (carColor), the origin of every position");
    }
    return car.coordInTexture();
}

engine::SceneObject& LevelGeneratorPlugin::place(const LevelGenerator::Context& context,
                                                 const engine::SceneObject& prefab,
                                                 engine::Vec3 position,
                                                 engine::Quat rotation) const {
    engine::SceneObject& instance = LevelGenerator::instantiatePrefab(prefab, context, true);
    if (OrientationTransformer* transformer =
            context.levelGenerator.require().orientationTransformer.get()) {
        // The rotation comes first because transformRotation() needs the level-space position,
        // which the next line overwrites with the bent one. Without a transformer both values go
        // to the instance unchanged.
        rotation = transformer->transformRotation(position, rotation);
        position = transformer->transformPosition(position);
    }
    instance.transform().setLocalPosition(position);
    instance.transform().setLocalRotation(rotation);
    return instance;
}

const engine::SceneObject& LevelGeneratorPlugin::requirePrefab(
    const engine::Ref<engine::SceneObject>& prefab, const char* field) const {
    if (const engine::SceneObject* original = prefab.get()) {
        return *original;
    }
    throw std::runtime_error(fmt::format("{} on '{}' has no {}", typeName(), name(), field));
}

}  // namespace posegame
