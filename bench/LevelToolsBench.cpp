// Costs of the level-authoring tools.
// Scanning: a 2048 x 2048 level picture (a ground strip, 300 floating platforms, springs,
// guides, red obstacles, 2000 collectibles, rings, fans and stairs; most of the picture is
// empty sky, as in the pictures designers draw) scanned with every one of the thirteen plugins
// (the scanner made from the picture included), against one pass that reads every pixel and
// compares it with one colour: "ratio", the target at most 3.
// Screenshots: the recorder's PNG bytes of a 1920 x 1080 picture, against libspng called
// directly on the same pixels with its default settings: "ratio", the target at most 1.2.

#include "authoring/devtools/ScreenshotRecorder.h"
#include "bench/BenchTiming.h"
#include "bench/SpngDirect.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/FrameBuffer.h"
#include "game/GameBoot.h"
#include "shell/generators/BalancePlatformLevelGeneratorPlugin.h"
#include "shell/generators/CarControlGuideLevelGeneratorPlugin.h"
#include "shell/generators/CarLevelGeneratorPlugin.h"
#include "shell/generators/CollectibleLevelGeneratorPlugin.h"
#include "shell/generators/DominoLevelGeneratorPlugin.h"
#include "shell/generators/FanLevelGeneratorPlugin.h"
#include "shell/generators/FinishRampLevelGeneratorPlugin.h"
#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/PlatformLevelGeneratorPlugin.h"
#include "shell/generators/RedObstacleLevelGeneratorPlugin.h"
#include "shell/generators/RingLevelGeneratorPlugin.h"
#include "shell/generators/SpringPlatformLevelGeneratorPlugin.h"
#include "shell/generators/StairsLevelGeneratorPlugin.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using namespace posegame;
using engine::Color;

constexpr int kSize = 2048;

// Pairs a member of the colour config with its colour, so that a single table both paints the
// picture and sets up the generator, and the two cannot drift apart.
struct Key {
    Color LevelGeneratorColorConfig::*field;
    Color color;
};

// The order matters: levelPicture picks entries by index, for example 0 for the car, 4 for
// collectibles and 8 for spring platforms. A new entry belongs at the end, or those indexes have
// to be adjusted.
const Key kKeys[] = {
    {&LevelGeneratorColorConfig::carColor, {1, 0, 0, 1}},
    {&LevelGeneratorColorConfig::crumblingColor, {0.2f, 0.2f, 0.2f, 1}},
    {&LevelGeneratorColorConfig::finishRampColor, {1, 1, 1, 1}},
    {&LevelGeneratorColorConfig::aiControlGuideColor, {0.6f, 0.8f, 0.6f, 1}},
    {&LevelGeneratorColorConfig::collectibleStackColor, {1, 1, 0, 1}},
    {&LevelGeneratorColorConfig::redObstacleColor, {0.8f, 0, 0.2f, 1}},
    {&LevelGeneratorColorConfig::stairsColor, {0.5f, 0.3f, 0.7f, 1}},
    {&LevelGeneratorColorConfig::dominosColor, {0, 0.4f, 0.4f, 1}},
    {&LevelGeneratorColorConfig::greenSpringPlatformColor, {0, 0.5f, 0, 1}},
    {&LevelGeneratorColorConfig::blueBalancePlatformColor, {0.3f, 0.5f, 1, 1}},
    {&LevelGeneratorColorConfig::fanColor, {1, 0.5f, 0, 1}},
    {&LevelGeneratorColorConfig::ringColor, {0, 1, 0, 1}},
};
// Kept out of the table because groundPlatforms is assigned a list and not a single colour. It is
// also the colour that countOneColour looks for.
constexpr Color kGround{0, 0, 1, 1};

// The generator has a fixed seed, so repeated runs scan the same picture. Shapes may overlap, and
// the one painted later wins.
std::shared_ptr<engine::Texture2D> levelPicture() {
    auto picture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::mt19937 random(7);
    // Clips only at the right and upper limits, so callers must pass coordinates of zero or more.
    auto rect = [&](int x, int y, int w, int h, Color color) {
        for (int i = x; i < x + w && i < kSize; ++i) {
            for (int j = y; j < y + h && j < kSize; ++j) {
                picture->setPixel(i, j, color);
            }
        }
    };
    // Gives 1 to kSize - margin. With a margin of 60 that is 1 to 1988, so a platform 40 wide ends
    // at column 2027 at the latest. Nothing is ever placed in column 0.
    auto anywhere = [&](int margin) { return 1 + static_cast<int>(random() % (kSize - margin)); };
    rect(1, 0, kSize - 1, 16, kGround);
    // The strip fills rows 0 to 15, so row 16 is the first one above it. The car's single pixel
    // and the springs, obstacles and guides below all start there.
    rect(4, 16, 1, 1, kKeys[0].color);
    for (int i = 0; i < 300; ++i) {
        // Every seventh platform takes the crumbling colour: i = 0, 7, up to 294, which is 43 of
        // the 300.
        rect(anywhere(60), 40 + anywhere(100), 40, 4, i % 7 == 0 ? kKeys[1].color : kGround);
    }
    for (int i = 0; i < 2000; ++i) {
        // Single pixels from row 21 upwards. Two may land on the same spot, so 2000 is the upper
        // bound of what the picture holds.
        rect(anywhere(4), 20 + anywhere(40), 1, 1, kKeys[4].color);
    }
    for (int i = 0; i < 100; ++i) {
        rect(anywhere(20), 16, 12, 1, kKeys[8].color);
        rect(anywhere(20), 16, 1, 8, kKeys[5].color);
        rect(anywhere(20), 16, 10, 14, kKeys[3].color);
        // These are the table entries not painted by the lines above, so that each key colour is
        // drawn somewhere. They add six single pixels per pass, 600 in all.
        for (int k : {2, 6, 7, 9, 10, 11}) {
            rect(anywhere(4), 20 + anywhere(40), 1, 1, kKeys[k].color);
        }
    }
    return picture;
}

// The generator and plugin pointers refer to components of objects in the world and own nothing.
// The world is declared first and so is destroyed last, after the pointers are gone.
struct Scanning {
    engine::World world;
    LevelGenerator* generator = nullptr;
    std::vector<LevelGeneratorPlugin*> plugins;
    std::shared_ptr<engine::Texture2D> picture = levelPicture();

    Scanning() {
        engine::Log::setConsoleEnabled(false);
        GameBoot::registerGameTypes(world.service<engine::TypeRegistry>());
        engine::SceneObject& object = world.createObject("Level");
        generator = &object.addComponent<LevelGenerator>();
        auto& config = object.addComponent<LevelGeneratorColorConfig>();
        for (const Key& key : kKeys) {
            // The member pointer selects which config colour to set; the expression reads as
            // config.*(key.field).
            config.*key.field = key.color;
        }
        config.groundPlatforms = {kGround};
        generator->colorConfig = &config;
        add<CarLevelGeneratorPlugin>(object);
        add<StairsLevelGeneratorPlugin>(object);
        add<FanLevelGeneratorPlugin>(object);
        add<BalancePlatformLevelGeneratorPlugin>(object);
        add<RingLevelGeneratorPlugin>(object);
        add<FinishRampLevelGeneratorPlugin>(object);
        add<DominoLevelGeneratorPlugin>(object);
        add<PlatformLevelGeneratorPlugin>(object);
        add<SpringPlatformLevelGeneratorPlugin>(object);
        add<CarControlGuideLevelGeneratorPlugin>(object);
        add<RedObstacleLevelGeneratorPlugin>(object);
        add<CollectibleLevelGeneratorPlugin>(object);
    }
    template <class T>
    void add(engine::SceneObject& object) {
        // The order of the add calls is the order in which scan() later hands the plugins to the
        // generator.
        plugins.push_back(&object.addComponent<T>());
    }

    // Builds the scanner and the context anew on each call, so every timed run also pays for
    // making the scanner from the picture. The context holds a pointer to the local scanner and
    // must not outlive this call.
    void scan() {
        TextureColorScanner scanner(picture);
        LevelGenerator::Context context;
        context.levelGenerator = generator;
        context.scanner = &scanner;
        for (LevelGeneratorPlugin* plugin : plugins) {
            // The same plugin components serve every scan, so each is reset before it is used
            // again.
            plugin->reset();
            context.plugins.emplace_back(plugin);
        }
        LevelGenerator::scan(context);
    }

    /// Pixels equal to one colour, every pixel read once.
    size_t countOneColour() const {
        const uint8_t* bytes = picture->pixels().data();
        // Four bytes make a pixel: 16,777,216 bytes are 4,194,304 pixels.
        const size_t count = picture->pixels().size() / 4;
        const uint32_t key = engine::FrameBuffer::pack(kGround);
        size_t found = 0;
        for (size_t i = 0; i < count; ++i) {
            // The first byte goes into the lowest eight bits, whatever the machine's byte order:
            // bytes 0, 0, 255, 255 give 0xFFFF0000. Each byte is widened before the shift because
            // a uint8_t would be promoted to int, where 255 << 24 does not fit.
            uint32_t p = static_cast<uint32_t>(bytes[i * 4]) |
                         static_cast<uint32_t>(bytes[i * 4 + 1]) << 8 |
                         static_cast<uint32_t>(bytes[i * 4 + 2]) << 16 |
                         static_cast<uint32_t>(bytes[i * 4 + 3]) << 24;
            // The comparison adds 0 or 1, so the loop does the same work for a match and a miss.
            found += p == key;
        }
        return found;
    }
};

void BM_ScanLevelPictureWithEveryPlugin(benchmark::State& state) {
    Scanning scanning;
    // One untimed scan first, so that first-use costs do not fall on the measured runs.
    scanning.scan();  // warm
    bench::compareInterleaved(
        state, [&] { scanning.scan(); },
        [&] { benchmark::DoNotOptimize(scanning.countOneColour()); }, "scan", "one_pass");
    state.counters["plugins"] = static_cast<double>(scanning.plugins.size());
}
// The fixed count replaces the library's own search for a number of iterations.
BENCHMARK(BM_ScanLevelPictureWithEveryPlugin)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ScreenshotPng1080p(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::World world;
    auto& recorder = world.createObject("Recorder").addComponent<ScreenshotRecorder>();
    recorder.format = ScreenshotRecorder::Format::PNG;
    engine::Texture2D picture(1920, 1080);
    std::mt19937 random(3);
    for (int y = 0; y < 1080; ++y) {
        for (int x = 0; x < 1920; ++x) {  // a gradient with a little noise, like a game frame
            // The noise is 0 to 7 steps of 1/255, so blue runs from 0.5 to about 0.527. A
            // perfectly smooth gradient would be easier to compress than a real frame.
            float noise = static_cast<float>(random() % 8) / 255;
            picture.setPixel(x, y, {x / 1920.0f, y / 1080.0f, 0.5f + noise, 1});
        }
    }
    // Both encoders get the same picture object, and DoNotOptimize keeps their unused results from
    // being dropped.
    bench::compareInterleaved(
        state, [&] { benchmark::DoNotOptimize(recorder.encode(picture)); },
        [&] {
            benchmark::DoNotOptimize(bench::encodeWithSpng(picture, bench::SpngSettings::Default));
        },
        "recorder", "spng");
}
BENCHMARK(BM_ScreenshotPng1080p)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
