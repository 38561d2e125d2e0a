/*
 * Opens the font files listed in kFonts when constructed and answers lookups by name from then on.
 * The constructor asks face() for each file, which opens it or returns the one already open, and
 * gives each Font raw pointers to its faces in the order they are tried. faces_ owns those faces
 * and is declared before fonts_, so it is destroyed after the fonts.
 */
#include "engine/render/FontLibrary.h"

#include "engine/assets/ContentError.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <array>

namespace engine {

namespace {

// A font file under the font folder and the Debian package that installs it.
struct FaceFile {
    const char* file;
    const char* package;
};

constexpr FaceFile kSans{"dejavu/DejaVuSans.ttf", "fonts-dejavu-core"};
constexpr FaceFile kSansBold{"dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
constexpr FaceFile kFallback{"droid/DroidSansFallbackFull.ttf", "fonts-droid-fallback"};

struct FontFiles {
    const char* name;
    std::array<FaceFile, 2> faces;  // in the order they are tried
};

constexpr std::array<FontFiles, 2> kFonts{{
    {"Sans", {kSans, kFallback}},
    {"Sans Bold", {kSansBold, kFallback}},
}};

}  // namespace

std::filesystem::path FontLibrary::systemFolder() {
    return POSEGAME_FONT_DIR;
}

FontLibrary::FontLibrary(World&) : FontLibrary(systemFolder()) {}

FontLibrary::FontLibrary(const std::filesystem::path& folder) {
    for (const FontFiles& files : kFonts) {
        std::vector<FontFace*> faces;
        // Both fonts list kFallback, so these four requests open three faces.
        for (const FaceFile& file : files.faces) {
            faces.push_back(&face(folder / file.file, file.package));
        }
        fonts_.emplace(files.name, Font(files.name, std::move(faces)));
    }
}

FontFace& FontLibrary::face(const std::filesystem::path& file, const char* package) {
    auto& opened = faces_[file];
    if (!opened) {
        // Checked ahead of FontFace so that the error can name the package to install.
        if (!std::filesystem::is_regular_file(file)) {
            throw ContentError(file.string(), "",
                               fmt::format("the font file is missing; the Debian package {} "
                                           "installs it (scripts/install-deps.sh)",
                                           package));
        }
        opened = std::make_unique<FontFace>(file);
    }
    return *opened;
}

Font& FontLibrary::font(std::string_view name) {
    if (auto found = fonts_.find(name); found != fonts_.end()) {
        return found->second;
    }
    // The insertion succeeds only the first time a name is seen, which limits the warning to one
    // per name.
    if (warned_.emplace(name).second) {
        std::string known;
        for (const FontFiles& files : kFonts) {
            known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", files.name);
        }
        Log::warning(
            fmt::format("Font \"{}\" is unknown (the fonts are {}); its texts are drawn "
                        "in \"{}\"",
                        name, known, kDefaultFont));
    }
    // Dereferenced unchecked, so kDefaultFont has to stay one of the names in kFonts.
    return fonts_.find(kDefaultFont)->second;
}

}  // namespace engine
