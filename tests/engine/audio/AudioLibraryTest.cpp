/*
 * Checks how AudioLibrary reads a sound manifest, a JSON list of clip names and lengths. The
 * fixture writes small manifests into a scratch folder; a failed load returns false and logs its
 * reason, which tests read through LogCapture. The last test loads the game's own manifest and
 * looks up a fixed list of sounds.
 */
#include "engine/audio/AudioLibrary.h"
#include "tests/support/TestData.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

using engine::testing::sourceDir;

class AudioLibraryTest : public ::testing::Test {
protected:
    // The test's name is part of the folder name, which keeps tests out of each other's files.
    fs::path folder =
        fs::temp_directory_path() /
        ("posegame-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    AudioLibrary library;

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // Replaces the previous manifest. The stream closes within the statement, so the file is
    // complete when the path is returned.
    fs::path write(const std::string& text) {
        fs::path file = folder / "manifest.json";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(AudioLibraryTest, LoadsClipsWithTheirLengths) {
    fs::path file = write(R"([ // comments are allowed
        {"name": "BGM", "length": 96.5},
        {"name": "Place0", "length": 0}
    ])");
    ASSERT_TRUE(library.loadManifest(file));
    // Place0 counts too: a length of 0 is accepted, while a negative one is an error.
    EXPECT_EQ(library.size(), 2u);
    ASSERT_NE(library.find("BGM"), nullptr);
    EXPECT_FLOAT_EQ(library.find("BGM")->length(), 96.5f);
    // Lookup is case-sensitive.
    EXPECT_EQ(library.find("bgm"), nullptr);
}

TEST_F(AudioLibraryTest, BadManifestIsAClearErrorAndKeepsTheClipsLoaded) {
    struct Case {
        const char* text;
        const char* error;  // after "Sound manifest <file>"
    };
    // The number in brackets is the entry's index from 0, so a valid "A" followed by a nameless
    // entry reports [1].
    const Case cases[] = {
        {R"({"name": "BGM"})", ": expected a list of {\"name\": ..., \"length\": ...}"},
        {R"([{"name": "A", "length": 1}, {"name": "", "length": 1}])",
         " [1]: \"name\" must be a non-empty string"},
        {R"([{"name": "A", "length": -2}])",
         " [0]: \"length\" must be a number of seconds, 0 or more"},
        {R"([{"name": "A", "length": "long"}])",
         " [0]: \"length\" must be a number of seconds, 0 or more"},
        {R"([{"name": "A", "length": 1}, {"name": "A", "length": 2}])",
         " [1]: the name \"A\" appears twice"},
        {R"([{"name": "A", "length": 1, "loop": true}])", " [0]: unknown field \"loop\""},
        {R"([3])", " [0]: expected an object {\"name\": ..., \"length\": ...}"},
    };
    // Added in code before any load, to show that a failed load removes nothing.
    library.add(std::make_shared<AudioClip>("Kept", 1.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::path file = write(c.text);
        // Fresh for each case, so an earlier message cannot satisfy this check.
        LogCapture log;
        EXPECT_FALSE(library.loadManifest(file));
        EXPECT_TRUE(log.contains(LogLevel::Error, "Sound manifest " + file.string() + c.error))
            << (log.lines().empty() ? "" : log.lines().front().text);
        EXPECT_NE(library.find("Kept"), nullptr);
        // Some cases hold a valid "A" ahead of the bad entry. It must not be kept: a manifest
        // loads whole or not at all.
        EXPECT_EQ(library.find("A"), nullptr);
    }
}

TEST_F(AudioLibraryTest, MissingOrGarbledFileNamesTheFile) {
    LogCapture log;
    EXPECT_FALSE(library.loadManifest(folder / "absent.json"));
    EXPECT_TRUE(
        log.contains(LogLevel::Error,
                     "Sound manifest " + (folder / "absent.json").string() + ": file not found"));
    // Cut off before the closing brackets.
    fs::path garbled = write("[{\"name\": \"A\", \"length\": 1");
    EXPECT_FALSE(library.loadManifest(garbled));
    EXPECT_TRUE(log.mentions("Sound manifest " + garbled.string() + ": not valid JSON: "));
    EXPECT_EQ(library.size(), 0u);
}

TEST(AudioContentTest, BundledManifestHasEverySoundTheGameNames) {
    AudioLibrary library;
    ASSERT_TRUE(library.loadManifest(sourceDir() / "content/sounds/manifest.json"));
    std::vector<std::string> names = {"BGM",          "Fail",       "ChestUnlock", "SuddenReward",
                                      "applyingMore", "LatinMusic", "Pops"};
    // Both ends are included: ("Place", 0, 13) adds 14 names, Place0 to Place13.
    auto family = [&](const std::string& prefix, int first, int last) {
        for (int i = first; i <= last; ++i) {
            names.push_back(prefix + std::to_string(i));
        }
    };
    family("LevelComplete", 1, 3);
    family("Place", 0, 13);
    family("MusicNote", 1, 4);
    family("Swoosh", 1, 4);
    family("Punch", 1, 3);
    family("Talk", 1, 3);
    family("Happy", 1, 4);
    for (const char* voice : {"Surprised", "Gasp", "CartoonFall", "Impressed", "Understood", "Yawn",
                              "OutOfBreath", "Kiss", "Laugh", "Angry", "Sad", "AngryBabbling",
                              "KarateShout", "PleasedGasp", "Huh", "Aww"}) {
        names.push_back(voice);
    }
    // Only names gathered above are checked, so a new sound has to be added there as well.
    for (const std::string& name : names) {
        auto clip = library.find(name);
        ASSERT_NE(clip, nullptr) << name;
        // Stricter than the loader, which accepts 0: a sound listed here needs a real length.
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
}

}  // namespace
}  // namespace engine
