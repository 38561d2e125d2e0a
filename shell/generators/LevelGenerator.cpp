#include "shell/generators/LevelGenerator.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "shell/generators/LevelGeneratorPlugin.h"
#include "shell/utils/TransformUtils.h"

#include <utility>

namespace posegame {

LevelGenerator::ScannedShape::ScannedShape(std::vector<IntVec2> shapePoints,
                                           engine::Color shapeColor)
    : points(std::move(shapePoints)),
      color(shapeColor),
      bounds(TransformUtils::getBounds(TransformUtils::toV2(points))) {
    bounds.expand(1);
}

engine::SceneObject& LevelGenerator::instantiatePrefab(const engine::SceneObject& prefab,
                                                       const Context& context, bool shouldTag) {
    LevelGenerator& generator = context.levelGenerator.require();
    engine::SceneObject& instance = generator.world().service<engine::AssetLibrary>().instantiate(
        prefab, &generator.transform());
    if (shouldTag) {
        instance.setTag(generator.generatedObjectTag);
    }
    return instance;
}

void LevelGenerator::describe(engine::TypeBuilder<LevelGenerator>& type) {
    type.field("textures", &LevelGenerator::textures)
        .field("plugins", &LevelGenerator::plugins)
        .field("generatedObjectTag", &LevelGenerator::generatedObjectTag)
        .field("orientationTransformer", &LevelGenerator::orientationTransformer);
}

}  // namespace posegame
