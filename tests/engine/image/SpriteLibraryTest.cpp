/*
 * Scans the JSON files under the content folder for sprite names with a regular expression, then
 * loads each name through SpriteLibrary, with AssetLibrary pointed at that same folder first.
 */
#include "engine/image/SpriteLibrary.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/log/Log.h"
#include "tests/support/TestData.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace engine {
namespace {

/// Every sprite name the bundled content writes: "sprite" fields and fields named "...Sprite"
/// that hold a name.
std::set<std::string> spritesNamedByContent(const std::filesystem::path& root) {
    // Group 2 is the sprite's name: "iconSprite": "ui/restart" yields ui/restart. An empty value
    // does not match, because the group needs at least one character.
    static const std::regex field(R"re("(sprite|\w+Sprite)"\s*:\s*"([^"]+)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterators point into this string, so it needs a name and must live as long as
        // the loop.
        std::string content = text.str();
        for (std::sregex_iterator it(content.begin(), content.end(), field), end; it != end; ++it) {
            names.insert((*it)[2].str());
        }
    }
    return names;
}

TEST(SpriteLibraryTest, EverySpriteTheBundledContentNamesLoadsAndIsShared) {
    testing::TestWorld world;
    std::filesystem::path root = testing::sourceDir() / "content";
    world.service<AssetLibrary>().setContentRoot(root);
    auto& sprites = world.service<SpriteLibrary>();
    std::set<std::string> names = spritesNamedByContent(root);
    // Guards against a scan that matches nothing, which would leave the loop below with little to
    // check.
    EXPECT_TRUE(names.count("ui/restart")) << "the content scan found no sprite fields";
    names.insert({"ui/hint-circle-thin", "ui/hint-circle-thick", "ui/finger"});
    LogCapture log;
    for (const std::string& name : names) {
        std::shared_ptr<const Texture2D> sprite = sprites.load(name);
        ASSERT_NE(sprite, nullptr) << name;
        // Compares pointers, so a second decode of the same image would fail even with equal
        // pixels.
        EXPECT_EQ(sprites.load(name), sprite) << name << " is decoded once and shared";
    }
    // A non-null texture is not enough: a warning logged by any of the loads fails the test as
    // well.
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine
