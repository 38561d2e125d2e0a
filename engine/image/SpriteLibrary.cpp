/*
 * Loads sprites by name from PNG files and remembers each outcome, a failure as a null pointer.
 * load answers from the map where it can and otherwise lets read check the name, decode the file
 * and log why it failed.
 */
#include "engine/image/SpriteLibrary.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentFiles.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageError.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr const char* kFallback = "its images are drawn as plain rectangles";

}  // namespace

std::shared_ptr<const Texture2D> SpriteLibrary::load(std::string_view name) {
    // A stored null counts as found, which is what keeps a failed sprite from being read and
    // logged again.
    if (auto found = sprites_.find(name); found != sprites_.end()) {
        return found->second;
    }
    auto sprite = read(std::string(name));
    sprites_.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<const Texture2D> SpriteLibrary::read(const std::string& name) const {
    // Checked before the name becomes part of a path, so a rejected name never reaches the disk.
    if (!isContentName(name)) {
        Log::warning(
            fmt::format("Sprite '{}' is not loaded: a sprite name is a relative path "
                        "under the content root's sprites folder, like \"ui/restart\"; {}",
                        name, kFallback));
        return nullptr;
    }
    std::filesystem::path file =
        world_.service<AssetLibrary>().contentRoot() / "sprites" / (name + ".png");
    try {
        auto sprite = std::make_shared<Texture2D>(ImageCodec::readFile(file, ImageFormat::Png));
        sprite->setName(name);
        // Only ImageError becomes a null sprite; another exception leaves load before anything is
        // stored, so that name is tried afresh next time.
        return sprite;
    } catch (const ImageError& error) {
        Log::warning(fmt::format("Sprite '{}' is not loaded from {}: {}; {}", name, file.string(),
                                 error.reason(), kFallback));
        return nullptr;
    }
}

}  // namespace engine
