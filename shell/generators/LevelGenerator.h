#pragma once
// The texture-to-level generator's settings and the pieces its plugins share: the pictures to
// read (by name), the plugins, the tag of generated objects and the optional transformer onto
// a track, with the shape and context types handed to the plugins. generate() builds nothing
// by itself. Main thread.

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/Generator.h"
#include "shell/generators/OrientationTransformer.h"
#include "shell/utils/IntVec2.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace posegame {

class LevelGeneratorPlugin;

class LevelGenerator : public Generator {
public:
    /// A region of one colour cut out of a picture, in pixel coordinates.
    struct ScannedShape {
        std::vector<IntVec2> points;
        engine::Color color;
        /// The box of the points, one unit larger on every axis (so a single pixel is 1 wide).
        engine::Bounds bounds;
        engine::Ref<engine::SceneObject> generatedGameObject;

        ScannedShape(std::vector<IntVec2> points, engine::Color color);
    };

    /// What the plugins of one texture layer are handed; valid while the generator runs them.
    struct Context {
        /// The context of the layer before, or nullptr for the first layer.
        const Context* previousLayerContext = nullptr;
        engine::Ref<LevelGenerator> levelGenerator;
        std::vector<engine::Ref<LevelGeneratorPlugin>> plugins;

        /// The first plugin of type T in this layer, else in the layers before; throws
        /// std::logic_error("Plugin not found") when no layer has one.
        template <class T>
        T& getPlugin() const;
    };

    /// Names of the pictures (sprites) to read.
    std::vector<std::string> textures;
    std::vector<engine::Ref<LevelGeneratorPlugin>> plugins;
    /// Tag given to the objects the plugins create.
    std::string generatedObjectTag = "LevelGenerator";
    /// Maps the flat level onto a track; none keeps it flat.
    engine::Ref<OrientationTransformer> orientationTransformer;

    void generate() override {}

    /// A copy of `prefab` under the context's generator, tagged with its generatedObjectTag
    /// when `shouldTag`; throws engine::MissingReferenceError when the context has no generator.
    static engine::SceneObject& instantiatePrefab(const engine::SceneObject& prefab,
                                                  const Context& context, bool shouldTag);

    static void describe(engine::TypeBuilder<LevelGenerator>& type);
};

template <class T>
T& LevelGenerator::Context::getPlugin() const {
    for (const Context* layer = this; layer; layer = layer->previousLayerContext) {
        for (const auto& plugin : layer->plugins) {
            // Object::find keeps this header free of the plugin class.
            if (auto* found = dynamic_cast<T*>(engine::Object::find(plugin.id()))) {
                return *found;
            }
        }
    }
    throw std::logic_error("Plugin not found");
}

}  // namespace posegame
