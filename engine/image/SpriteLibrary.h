#pragma once
// The pictures UI images name as sprites, for one World (world.service<SpriteLibrary>()): each
// decoded once from "<content root>/sprites/<name>.png" and then shared by every image showing
// it. Main thread.

#include "engine/core/World.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SpriteLibrary final : public WorldService {
public:
    explicit SpriteLibrary(World& world) : world_(world) {}

    /// The shared picture of sprite `name` ("ui/restart"), or nullptr when the name leaves the
    /// content root or the file is missing or no PNG. A failure is logged as a warning once,
    /// when the name is first asked for, and is not retried.
    std::shared_ptr<const Texture2D> load(std::string_view name);

private:
    std::shared_ptr<const Texture2D> read(const std::string& name) const;

    World& world_;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> sprites_;
};

}  // namespace engine
