#pragma once
// The fonts texts name, for one World (world.service<FontLibrary>()): "Sans" and "Sans Bold",
// each a Latin face followed by a fallback face that covers Chinese, read from the system's
// font folder when the library is made. Main thread.

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/FontFace.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class FontLibrary final : public WorldService {
public:
    static constexpr const char* kDefaultFont = "Sans";

    /// The font folder the build was configured with (POSEGAME_FONT_DIR).
    static std::filesystem::path systemFolder();

    /// Opens every face from systemFolder(); throws ContentError naming the first font file
    /// that is missing or unreadable.
    explicit FontLibrary(World& world);
    /// The same from `folder`.
    explicit FontLibrary(const std::filesystem::path& folder);

    /// The font `name`; an unknown name is warned about once and gives kDefaultFont.
    Font& font(std::string_view name);

private:
    FontFace& face(const std::filesystem::path& file, const char* package);

    std::map<std::filesystem::path, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, Font, std::less<>> fonts_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
