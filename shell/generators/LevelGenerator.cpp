/*
 * Turns colour-coded pictures into scene objects by driving plugins layer by layer. generate()
 * loads the pictures and passes them to generateFrom(), which sorts the plugins, builds a context
 * per layer, scans that layer's picture and then runs the generating steps. Plugins create objects
 * through instantiatePrefab(), whose tag is what the final count and clearGenerated() look for.
 */
#include "shell/generators/LevelGenerator.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/image/SpriteLibrary.h"
#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/LevelGeneratorPlugin.h"
#include "shell/generators/TextureColorScanner.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

namespace posegame {

// bounds is built from the member `points`, not from the parameter, which has been moved from by
// then. This relies on points being declared before bounds.
LevelGenerator::ScannedShape::ScannedShape(std::vector<IntVec2> shapePoints,
                                           engine::Color shapeColor)
    : points(std::move(shapePoints)),
      color(shapeColor),
      bounds(TransformUtils::getBounds(TransformUtils::toV2(points))) {
    // Pixels 3 to 5 span 2 units between their coordinates; the extra unit makes the size 3, the
    // number of pixels.
    bounds.expand(1);
}

engine::SceneObject& LevelGenerator::instantiatePrefab(const engine::SceneObject& prefab,
                                                       const Context& context, bool shouldTag) {
    LevelGenerator& generator = context.levelGenerator.require();
    engine::SceneObject& instance = generator.world().service<engine::AssetLibrary>().instantiate(
        prefab, &generator.transform());
    // An untagged copy directly under the generator is neither counted at the end of a run nor
    // destroyed by clearGenerated().
    if (shouldTag) {
        instance.setTag(generator.generatedObjectTag);
    }
    return instance;
}

std::vector<LevelGeneratorPlugin*> LevelGenerator::orderedPlugins() const {
    std::vector<LevelGeneratorPlugin*> ordered;
    for (size_t i = 0; i < plugins.size(); ++i) {
        LevelGeneratorPlugin* plugin = plugins[i].get();
        if (!plugin) {
            throw std::runtime_error(fmt::format("plugins[{}] of '{}' is gone", i, name()));
        }
        ordered.push_back(plugin);
    }
    // Sorting by layer first puts each layer's plugins side by side, which generateFrom() needs to
    // find where a group ends. The stable sort keeps list order among equals.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return std::pair(a->textureLayer, a->priorityOrder) <
               std::pair(b->textureLayer, b->priorityOrder);
    });
    return ordered;
}

void LevelGenerator::generate() {
    auto& sprites = world().service<engine::SpriteLibrary>();
    std::vector<std::shared_ptr<const engine::Texture2D>> pictures;
    for (const std::string& texture : textures) {
        auto picture = sprites.load(texture);
        // Every picture is loaded before generateFrom() starts, so an unreadable one throws before
        // anything is placed.
        if (!picture) {
            throw std::runtime_error(fmt::format(
                "picture '{}' of '{}' cannot be read (see the warning above)", texture, name()));
        }
        pictures.push_back(std::move(picture));
    }
    generateFrom(pictures);
}

void LevelGenerator::generateFrom(
    const std::vector<std::shared_ptr<const engine::Texture2D>>& pictures) {
    if (!colorConfig.get()) {
        throw std::runtime_error(fmt::format("'{}' has no colorConfig", name()));
    }
    std::vector<LevelGeneratorPlugin*> ordered = orderedPlugins();
    if (ordered.empty()) {
        throw std::runtime_error(fmt::format("'{}' has no plugins", name()));
    }
    // Contexts point at their scanner and at the previous context. A deque keeps those addresses
    // valid as it grows at the end, where a vector could move its elements.
    std::deque<TextureColorScanner> scanners;
    std::deque<Context> layers;
    // Each turn takes one run of equal textureLayer: layers 0, 0, 2 make two turns, reading
    // pictures 0 and 2, and the second turn's previous context is that of layer 0.
    for (auto first = ordered.begin(); first != ordered.end();) {
        int layer = (*first)->textureLayer;
        auto end = std::find_if(first, ordered.end(), [layer](const auto* plugin) {
            return plugin->textureLayer != layer;
        });
        // Checked as each layer is reached, so objects placed by earlier layers are still in the
        // scene when this throws.
        if (layer < 0 || layer >= static_cast<int>(pictures.size()) || !pictures[layer]) {
            throw std::runtime_error(fmt::format(
                "{} on '{}' reads picture {} of '{}', which has {}", (*first)->typeName(),
                (*first)->name(), layer, name(), pictures.size()));
        }
        Context& context = layers.emplace_back();
        context.previousLayerContext = layers.size() > 1 ? &layers[layers.size() - 2] : nullptr;
        context.levelGenerator = this;
        context.scanner = &scanners.emplace_back(pictures[layer]);
        // Drops what an earlier run collected and fills context.plugins, from which scan() takes
        // its plugins; both must come before the scan.
        for (auto it = first; it != end; ++it) {
            (*it)->reset();
            context.plugins.emplace_back(*it);
        }
        scan(context);
        // Starts once the whole picture is scanned, so a plugin can use pixels gathered by others
        // and the results of those ordered before it.
        for (auto it = first; it != end; ++it) {
            (*it)->handleGeneratingStep(context);
        }
        first = end;
    }
    if (countChildrenTagged(generatedObjectTag) == 0) {
        throw std::runtime_error(fmt::format("the pictures of '{}' made no objects", name()));
    }
}

void LevelGenerator::scan(Context& context) {
    std::vector<LevelGeneratorPlugin*> layerPlugins;
    for (const auto& plugin : context.plugins) {
        layerPlugins.push_back(plugin.get());
    }
    // Which plugins claim a colour is asked once per colour; a level has few.
    std::unordered_map<TextureColorScanner::Rgba8, std::vector<LevelGeneratorPlugin*>> claimers;
    TextureColorScanner& scanner = *context.scanner;
    while (scanner.next()) {
        // A colour nobody claims keeps an empty list, so its later pixels cost one lookup. A
        // plugin's answer for a colour must therefore hold for the whole layer.
        auto [entry, added] = claimers.try_emplace(scanner.color8());
        if (added) {
            for (LevelGeneratorPlugin* plugin : layerPlugins) {
                if (plugin->claimsColor(context, scanner.color8())) {
                    entry->second.push_back(plugin);
                }
            }
        }
        for (LevelGeneratorPlugin* plugin : entry->second) {
            plugin->handleScanningStep(context);
        }
    }
}

void LevelGenerator::clearGenerated() {
    destroyChildrenTagged(generatedObjectTag);
    // A plugin reference that is gone is skipped here, whereas orderedPlugins() throws on it.
    for (const auto& plugin : plugins) {
        if (LevelGeneratorPlugin* found = plugin.get()) {
            found->reset();
        }
    }
}

void LevelGenerator::describe(engine::TypeBuilder<LevelGenerator>& type) {
    type.field("textures", &LevelGenerator::textures)
        .field("plugins", &LevelGenerator::plugins)
        .field("generatedObjectTag", &LevelGenerator::generatedObjectTag)
        .field("colorConfig", &LevelGenerator::colorConfig)
        .field("orientationTransformer", &LevelGenerator::orientationTransformer);
}

}  // namespace posegame
