/*
 * Checks how the font library loads its faces from a folder and answers requests by name. The
 * error test takes one temporary folder through several states, from empty to a broken file to a
 * missing fallback, and reads the message of each failed construction. The other test uses the
 * world's own library to check shared faces and the answer to an unknown name.
 */
#include "engine/render/FontLibrary.h"

#include "engine/assets/ContentError.h"
#include "engine/log/Log.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

// The library reads its files while it is constructed, so building it is enough to get the
// message. Exceptions of other types pass through and fail the test.
std::string errorOf(const std::filesystem::path& folder) {
    try {
        FontLibrary fonts(folder);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

TEST(FontLibraryTest, AMissingOrBrokenFontFileIsAnErrorNamingIt) {
    testing::TempFolder folder;
    std::filesystem::path sans = folder.path() / "dejavu/DejaVuSans.ttf";
    EXPECT_EQ(errorOf(folder.path()),
              sans.string() +
                  ": the font file is missing; the Debian package fonts-dejavu-core "
                  "installs it (scripts/install-deps.sh)");

    // An output stream creates no folders, so this must come first. The temporary stream below
    // closes at the end of its statement, which puts the text on disk before the library reads it.
    std::filesystem::create_directories(sans.parent_path());
    std::ofstream(sans) << "not a font";
    // Position 0 means the message starts with this text; what follows it is left open.
    EXPECT_EQ(errorOf(folder.path()).find(sans.string() + ": FreeType cannot open it"), 0u);

    // With the Latin faces in place, the fallback face is the one missing.
    for (const char* file : {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"}) {
        // The regular face must replace the broken file written above, and without the overwrite
        // option the copy would throw. The fonts have to be installed on the machine running the
        // test.
        std::filesystem::copy_file(FontLibrary::systemFolder() / file, folder.path() / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::string error = errorOf(folder.path());
    EXPECT_NE(error.find((folder.path() / "droid/DroidSansFallbackFull.ttf").string()),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("fonts-droid-fallback"), std::string::npos) << error;
}

TEST(FontLibraryTest, FontsShareTheirFallbackFaceAndAnUnknownNameWarnsOnce) {
    testing::TestWorld world;
    auto& fonts = world.service<FontLibrary>();
    Font& sans = fonts.font("Sans");
    Font& bold = fonts.font("Sans Bold");
    EXPECT_NE(sans.faces().front(), bold.faces().front());
    EXPECT_EQ(sans.faces().back(), bold.faces().back());

    // Two requests for the same unknown name must leave one warning, and both return the very font
    // object that "Sans" returns.
    LogCapture log;
    EXPECT_EQ(&fonts.font("Comic"), &sans);
    EXPECT_EQ(&fonts.font("Comic"), &sans);
    EXPECT_EQ(log.texts(LogLevel::Warning),
              std::vector<std::string>{"Font \"Comic\" is unknown (the fonts are \"Sans\", "
                                       "\"Sans Bold\"); its texts are drawn in \"Sans\""});
}

}  // namespace
}  // namespace engine
