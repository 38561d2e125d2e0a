#pragma once
// Base of the texture-to-level generator's plugins: each claims the pixels of its kind while
// a picture is scanned and creates its objects afterwards. The generator asks the plugins of
// one `textureLayer` (the index of the picture they read) in ascending `priorityOrder`. Lives
// beside the LevelGenerator that lists it; called only while that generator runs. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/LevelGenerator.h"
#include "shell/generators/TextureColorScanner.h"

namespace posegame {

class LevelGeneratorColorConfig;

class LevelGeneratorPlugin : public engine::Behaviour {
public:
    int priorityOrder = 0;
    int textureLayer = 0;

    /// Whether pixels of `color` are this plugin's; the generator hands a scanned pixel only
    /// to the plugins that answer yes.
    virtual bool claimsColor(const LevelGenerator::Context& context,
                             TextureColorScanner::Rgba8 color) const = 0;
    /// Sees the pixel the scanner stands on.
    virtual void handleScanningStep(LevelGenerator::Context& context) = 0;
    /// Creates the objects for what it claimed.
    virtual void handleGeneratingStep(LevelGenerator::Context& context) = 0;
    /// Forgets what an earlier run claimed and created.
    virtual void reset() = 0;

    static void describe(engine::TypeBuilder<LevelGeneratorPlugin>& type) {
        type.field("priorityOrder", &LevelGeneratorPlugin::priorityOrder)
            .field("textureLayer", &LevelGeneratorPlugin::textureLayer);
    }

protected:
    /// The generator's colour key; throws std::runtime_error when it has none.
    static const LevelGeneratorColorConfig& colorConfig(const LevelGenerator::Context& context);
    /// The car's pixel, the origin of every position; throws std::runtime_error when the
    /// picture has no car pixel.
    static IntVec2 carCoord(const LevelGenerator::Context& context);
    /// A copy of `prefab` at `position` (level space: x 0, y up, z along the level) turned by
    /// `rotation`, both passed through the generator's orientation transformer.
    engine::SceneObject& place(const LevelGenerator::Context& context,
                               const engine::SceneObject& prefab, engine::Vec3 position,
                               engine::Quat rotation) const;
    /// The same with the template's own rotation.
    engine::SceneObject& place(const LevelGenerator::Context& context,
                               const engine::SceneObject& prefab, engine::Vec3 position) const {
        return place(context, prefab, position, prefab.transform().localRotation());
    }
    /// The full colour, alpha included, equals `key` at 8 bits per channel.
    static bool isExactColor(TextureColorScanner::Rgba8 color, engine::Color key) {
        return color == TextureColorScanner::toRgba8(key);
    }
    /// `prefab`, or std::runtime_error naming this plugin and the field.
    const engine::SceneObject& requirePrefab(const engine::Ref<engine::SceneObject>& prefab,
                                             const char* field) const;
};

}  // namespace posegame
