#pragma once
// The texture-to-level generator: reads colour-coded pictures of a side-view level (sprites,
// by name) and has its plugins turn them into tagged objects below it, optionally mapped onto
// a track by the orientation transformer. Also the shape and context types handed to the
// plugins. Called from the tools (generate, clearGenerated); main thread.
//
// The run: the plugins are grouped by textureLayer (layer i reads textures[i]) and the layers
// run in ascending order, each with a context whose previousLayerContext is the layer before.
// Within a layer, every visible pixel the scanner stops on is handed, in ascending
// priorityOrder (list order among equals), to the plugins whose claimsColor accepts it; then
// each plugin of the layer, in the same order, runs its generating step. A picture that cannot
// be read, a layer with no picture, a plugin reference that is gone, or a run that makes no
// object at all throws std::runtime_error naming it.

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "shell/generators/Generator.h"
#include "shell/generators/OrientationTransformer.h"
#include "shell/utils/IntVec2.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace posegame {

class LevelGeneratorColorConfig;
class LevelGeneratorPlugin;
class TextureColorScanner;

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
        /// The scanner of this layer's picture; valid while the generator runs.
        TextureColorScanner* scanner = nullptr;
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
    engine::Ref<LevelGeneratorColorConfig> colorConfig;
    /// Maps the flat level onto a track; none keeps it flat.
    engine::Ref<OrientationTransformer> orientationTransformer;

    /// Reads `textures` through the World's SpriteLibrary (each decoded once) and runs.
    void generate() override;
    /// Runs on pictures already read: `pictures[i]` stands for textures[i].
    void generateFrom(const std::vector<std::shared_ptr<const engine::Texture2D>>& pictures);
    /// Destroys the objects below it that carry generatedObjectTag and resets the plugins.
    void clearGenerated() override;

    /// A copy of `prefab` under the context's generator, tagged with its generatedObjectTag
    /// when `shouldTag`; throws engine::MissingReferenceError when the context has no generator.
    static engine::SceneObject& instantiatePrefab(const engine::SceneObject& prefab,
                                                  const Context& context, bool shouldTag);

    /// The scanning pass of one layer: every pixel the context's scanner stops on goes to the
    /// context's plugins that claim its colour, in their order.
    static void scan(Context& context);

    static void describe(engine::TypeBuilder<LevelGenerator>& type);

private:
    /// The plugins in the order they run, resolved; throws when a reference is gone.
    std::vector<LevelGeneratorPlugin*> orderedPlugins() const;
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
