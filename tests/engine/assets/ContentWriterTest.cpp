/*
 * Checks how AssetLibrary::write turns object trees back into content text. Tests load or build a
 * tree, write it, and compare the result as parsed JSON where only the meaning counts or as text
 * where the layout does. Round trips go through rewrite(), which stores the text under a new name
 * and loads it in a second world.
 */
#include "engine/assets/AssetLibrary.h"

#include "tests/engine/assets/AssetTestTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace engine::testing {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// The last two arguments make bad input throw and let comments in content files pass.
Json parseContent(const std::string& text) {
    return Json::parse(text, nullptr, true, true);
}

// A file that cannot be opened gives an empty string, which parseContent then rejects.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A world whose content root is a scratch copy of the test data, so tests can write files.
class ContentWriterTest : public ::testing::Test {
protected:
    ContentWriterTest() {
        // Clears leftovers of an aborted run first, since the copy does not overwrite existing
        // files.
        std::filesystem::remove_all(root);
        std::filesystem::copy(assetTestData(), root, std::filesystem::copy_options::recursive);
        assets.setContentRoot(root);
    }
    ~ContentWriterTest() override { std::filesystem::remove_all(root); }

    /// Writes `text` as template `name` and loads it in a fresh World.
    std::string rewrite(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. The folder in the name must already exist.
        std::ofstream(root / (name + ".json")) << text;
        AssetWorld other;
        other.assets.setContentRoot(root);
        return other.assets.write(other.assets.loadTemplate(name));
    }

    // Named after the running test so that tests do not share a folder.
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) /
        ("content-writer-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    AssetWorld world;
    AssetLibrary& assets = world.assets;
};

TEST_F(ContentWriterTest, RoundTripOfEveryFieldKindIsStable) {
    std::string written = assets.write(assets.loadTemplate("roundtrip/all-kinds"));
    // Parsed values ignore spacing, comments and key order. The check below is stricter: a second
    // write must repeat the text exactly.
    EXPECT_EQ(parseContent(written), parseContent(readFile(root / "roundtrip/all-kinds.json")));
    EXPECT_EQ(rewrite("roundtrip/again", written), written);
}

TEST_F(ContentWriterTest, LeavesOutWhatEqualsTheDefaults) {
    SceneObject& object = world.createObject("Plain");
    object.addComponent<Holder>();
    object.addComponent<LoudTarget>().volume = 0.5f;
    EXPECT_EQ(assets.write(object),
              "{\n"
              "  \"name\": \"Plain\",\n"
              "  \"components\": [\n"
              "    {\"type\": \"Holder\"},\n"
              "    {\"type\": \"LoudTarget\", \"volume\": 0.5}\n"
              "  ]\n"
              "}\n");
}

TEST_F(ContentWriterTest, NestedInstancesAreWrittenBackWithTheirOverrides) {
    SceneObject& level = assets.loadTemplate("levels/level-a");
    // An edit made after loading has to come out as the "Body" entry under "set".
    level.transform().find("Girl/Body")->setLocalScale(Vec3(2));
    std::string written = assets.write(level);
    Json girl = parseContent(written)["children"][0];
    // Keys under "set" are paths from the instance root, with "." for the root itself. References
    // start at the object holding them, hence "../Props/Box".
    EXPECT_EQ(girl, parseContent(R"({
        "instance": "characters/robot", "name": "Girl",
        "transform": {"position": [0.0, 0.0, 2.0]},
        "set": {
          ".": {"Holder": {"label": "girl", "other": {"ref": "../Props/Box"}}},
          "Body": {"transform": {"scale": [2.0, 2.0, 2.0]}},
          "Body/Arm": {"tag": "Hand", "Target": {"hits": 5}}
        }})"));
    EXPECT_EQ(parseContent(written)["components"][0]["any"],
              parseContent(R"({"template": "characters/robot", "component": "Holder"})"));
    EXPECT_EQ(rewrite("levels/again", written), written);
}

TEST_F(ContentWriterTest, AnInstanceWhoseShapeChangedIsWrittenInFull) {
    SceneObject& level = assets.loadTemplate("levels/level-a");
    // An added component changes the instance's shape, so it is no longer written as a template
    // with overrides.
    level.transform().find("Girl/Body")->sceneObject().addComponent<Target>();
    LogCapture log;
    Json girl = parseContent(assets.write(level))["children"][0];
    EXPECT_FALSE(girl.contains("instance"));
    EXPECT_EQ(girl["name"], "Girl");
    EXPECT_EQ(girl["children"][0]["components"][0]["type"], "Target");
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Instance 'Girl' of template 'characters/robot' no longer matches "
                             "its template's shape; written out in full"));
}

TEST_F(ContentWriterTest, RefusesReferencesTheFormatCannotExpress) {
    SceneObject& outside = world.createObject("Outside");
    SceneObject& object = world.createObject("Holder");
    auto& holder = object.addComponent<Holder>();
    // Outside is a separate root, so it cannot be reached by a path from the written object.
    holder.other = &outside;
    EXPECT_THROW(assets.write(object), std::logic_error);

    SceneObject& first = world.createObject("Twin", &object.transform());
    world.createObject("Twin", &object.transform());
    // The second twin. The path "Twin" leads to the first, so only that one can be written.
    holder.other = &object.transform().child(1)->sceneObject();
    EXPECT_THROW(assets.write(object), std::logic_error);
    holder.other = &first;
    EXPECT_THAT(assets.write(object), HasSubstr("\"other\": {\"ref\": \"Twin\"}"));
}

}  // namespace
}  // namespace engine::testing
