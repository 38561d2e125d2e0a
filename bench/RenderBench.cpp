// Costs of the screenshot path. Rendering: a humanoid-like figure of 20 capsules, boxes and
// spheres on a ground plane, lit, under an overlay UI (images and texts), drawn at 1280 x 720
// and copied out as a picture. Its baseline clears the same colour and depth buffers, writes
// every pixel of both once and copies the picture out ("ratio"); "ratio_clear_copy" compares
// with clearing and copying out alone. Encoding: that picture as PNG through ImageCodec at its
// fast setting, against libspng called directly on the same pixels with the same settings.
// Ratios = ours / baseline, from the fastest of runs taken alternately in one run.

#include "bench/BenchTiming.h"
#include "bench/SpngDirect.h"
#include "engine/core/World.h"
#include "engine/image/CanvasPainter.h"
#include "engine/image/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace engine;

// Builds one World holding a figure, a ground and an overlay UI, then times two stages of turning
// it into a PNG. The first benchmark times drawing, painting and copying out; the second does
// those once, untimed, and encodes the resulting picture repeatedly. Both build their own Scene
// and FrameBuffer of this size, and both take their ratios from fastestOfEach after the usual
// benchmark loop has finished.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Timed runs per side in one fastestOfEach call. The render benchmark makes two such calls, so it
// draws 30 more frames after its own loop.
constexpr int kRuns = 15;

/// Fastest of `runs` timed calls of `a` and of `b`, taken in turn (so that a busy spell of
/// the machine slows both), in seconds.
template <class A, class B>
std::pair<double, double> fastestOfEach(A&& a, B&& b, int runs = kRuns) {
    // Starting values above any plausible time in seconds, so the first run replaces them.
    double bestA = 1e9, bestB = 1e9;
    for (int i = 0; i < runs; ++i) {
        // One call per side per turn gives the order a, b, a, b. The minimum drops slow turns:
        // runs of 6, 4 and 5 ms count as 4 ms, so a costly first call does not matter either.
        bestA = std::min(bestA, bench::fastest(a, 1));
        bestB = std::min(bestB, bench::fastest(b, 1));
    }
    // In argument order. Callers unpack by position, so swapping the arguments at a call turns its
    // ratio upside down.
    return {bestA, bestB};
}

// One primitive of the figure, placed in world space rather than relative to another part, so
// moving the chest leaves the arms where they are.
struct Part {
    const char* name;
    PrimitiveType shape;
    Vec3 position;
    Vec3 scale;
    Vec3 euler;
};

// A standing figure about 1.8 units tall, arms a little out, facing the camera.
const Part kFigure[] = {
    {"Hips", PrimitiveType::Cube, {0, 1.0f, 0}, {0.36f, 0.18f, 0.22f}, {0, 0, 0}},
    {"Belly", PrimitiveType::Cube, {0, 1.18f, 0}, {0.32f, 0.2f, 0.2f}, {0, 0, 0}},
    {"Chest", PrimitiveType::Cube, {0, 1.4f, 0}, {0.42f, 0.26f, 0.24f}, {0, 0, 0}},
    {"Neck", PrimitiveType::Capsule, {0, 1.6f, 0}, {0.09f, 0.06f, 0.09f}, {0, 0, 0}},
    {"Head", PrimitiveType::Sphere, {0, 1.74f, 0}, {0.24f, 0.28f, 0.26f}, {0, 0, 0}},
    {"Nose", PrimitiveType::Sphere, {0, 1.74f, -0.13f}, {0.04f, 0.05f, 0.04f}, {0, 0, 0}},
    {"Shoulder.L", PrimitiveType::Sphere, {-0.26f, 1.5f, 0}, {0.12f, 0.12f, 0.12f}, {0, 0, 0}},
    {"Shoulder.R", PrimitiveType::Sphere, {0.26f, 1.5f, 0}, {0.12f, 0.12f, 0.12f}, {0, 0, 0}},
    {"UpperArm.L", PrimitiveType::Capsule, {-0.34f, 1.33f, 0}, {0.1f, 0.15f, 0.1f}, {0, 0, -15}},
    {"UpperArm.R", PrimitiveType::Capsule, {0.34f, 1.33f, 0}, {0.1f, 0.15f, 0.1f}, {0, 0, 15}},
    {"LowerArm.L", PrimitiveType::Capsule, {-0.42f, 1.06f, 0}, {0.09f, 0.14f, 0.09f}, {0, 0, -10}},
    {"LowerArm.R", PrimitiveType::Capsule, {0.42f, 1.06f, 0}, {0.09f, 0.14f, 0.09f}, {0, 0, 10}},
    {"Hand.L", PrimitiveType::Cube, {-0.46f, 0.86f, 0}, {0.08f, 0.12f, 0.05f}, {0, 0, -10}},
    {"Hand.R", PrimitiveType::Cube, {0.46f, 0.86f, 0}, {0.08f, 0.12f, 0.05f}, {0, 0, 10}},
    {"UpperLeg.L", PrimitiveType::Capsule, {-0.11f, 0.72f, 0}, {0.14f, 0.2f, 0.14f}, {0, 0, 0}},
    {"UpperLeg.R", PrimitiveType::Capsule, {0.11f, 0.72f, 0}, {0.14f, 0.2f, 0.14f}, {0, 0, 0}},
    {"LowerLeg.L", PrimitiveType::Capsule, {-0.11f, 0.3f, 0}, {0.11f, 0.2f, 0.11f}, {0, 0, 0}},
    {"LowerLeg.R", PrimitiveType::Capsule, {0.11f, 0.3f, 0}, {0.11f, 0.2f, 0.11f}, {0, 0, 0}},
    {"Foot.L", PrimitiveType::Cube, {-0.11f, 0.04f, -0.05f}, {0.1f, 0.08f, 0.24f}, {0, 0, 0}},
    {"Foot.R", PrimitiveType::Cube, {0.11f, 0.04f, -0.05f}, {0.1f, 0.08f, 0.24f}, {0, 0, 0}},
};

// The world both benchmarks draw. It owns the objects, so camera stays valid only while this Scene
// lives.
struct Scene {
    World world;
    Camera* camera = nullptr;

    Scene() {
        // The same size as the FrameBuffer the benchmarks draw into, so the overlay's units match
        // the picture's pixels.
        world.screen().setSize(kWidth, kHeight);
        SceneObject& cameraObject = world.createObject("Main Camera");
        cameraObject.transform().setPosition({0.6f, 1.4f, -2.6f});
        // Aimed near the figure's middle, from the side its nose points to (negative z).
        cameraObject.transform().lookAt({0, 0.95f, 0});
        camera = &cameraObject.addComponent<Camera>();
        camera->setBackgroundColor(Color(0.55f, 0.7f, 0.9f));
        world.createObject("Sun").addComponent<Light>().transform().setEulerAngles({40, -30, 0});
        auto ground = add("Ground", PrimitiveType::Plane, Color(0.45f, 0.6f, 0.35f));
        ground->transform().setLocalScale({2, 1, 2});
        // A single material for the whole figure, held by each part's renderer through the shared
        // pointer.
        auto skin = std::make_shared<Material>();
        skin->setColor(Color(0.95f, 0.75f, 0.6f));
        for (const Part& part : kFigure) {
            SceneObject* object = add(part.name, part.shape, Color());
            // Replaces the material add() has just made for this part, which is why the colour
            // passed there does not matter.
            object->getComponent<MeshRenderer>()->setSharedMaterial(skin);
            object->transform().setPosition(part.position);
            object->transform().setEulerAngles(part.euler);
            object->transform().setLocalScale(part.scale * 2.0f);
        }
        addUi();
    }

    // Each call makes a material of its own, so a colour set here affects this object alone. The
    // returned pointer belongs to the world.
    SceneObject* add(const char* name, PrimitiveType shape, Color color) {
        SceneObject& object = world.createObject(name);
        object.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::create(shape));
        auto material = std::make_shared<Material>();
        material->setColor(color);
        object.addComponent<MeshRenderer>().setSharedMaterial(material);
        return &object;
    }

    // Makes a child of the canvas and sizes and places its rectangle before adding the T that
    // draws in it.
    template <class T>
    T& element(SceneObject& canvas, const char* name, Vec2 centre, Vec2 size) {
        SceneObject& object = world.createObject(name, &canvas.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(centre);
        return object.addComponent<T>();
    }

    // The sizes and places are literals chosen for 1280 x 720; changing kWidth or kHeight does not
    // move them. The bar, for example, is exactly 1280 wide.
    void addUi() {
        SceneObject& canvas = world.createObject("Canvas");
        canvas.addComponent<Canvas>();
        // Half transparent, so it has to be blended with the scene behind it rather than simply
        // written.
        element<Image>(canvas, "Top Bar", {0, 320}, {1280, 80}).setColor(Color(0, 0, 0, 0.5f));
        auto& progress = element<Image>(canvas, "Progress", {-500, 320}, {60, 60});
        // A partly filled image, so the measured frame includes more than plain rectangles and
        // text.
        progress.setType(Image::Type::Filled);
        progress.setFillAmount(0.7f);
        progress.setColor(Color(1, 0.8f, 0.2f));
        auto& title = element<Text>(canvas, "Title", {0, 320}, {600, 60});
        title.setText("LEVEL 12 - Strike a pose!");
        title.setFontSize(40);
        title.setAlignment(TextAnchor::MiddleCenter);
        auto& button = element<Image>(canvas, "Button", {0, -300}, {360, 90});
        button.setColor(Color(0.2f, 0.7f, 0.3f, 0.9f));
        // Shares the button's rectangle but is its sibling, not its child, so moving the button
        // means changing both.
        auto& label = element<Text>(canvas, "Label", {0, -300}, {360, 90});
        label.setText("CONTINUE");
        label.setFontSize(48);
        label.setAlignment(TextAnchor::MiddleCenter);
    }
};

void BM_RenderHumanoidSceneWithUi(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    Scene scene;
    Rasterizer rasterizer;
    FrameBuffer target(kWidth, kHeight);
    // The 3D scene goes first because the overlay is painted over it in the same buffer. The copy
    // out is part of the timed work, as it is in both baselines.
    auto render = [&] {
        rasterizer.render(scene.world, *scene.camera, target);
        CanvasPainter::paint(scene.world, target);
        // Keeps the compiler from dropping a copy whose result nobody reads.
        benchmark::DoNotOptimize(target.toTexture());
    };
    auto clearAndCopy = [&] {
        target.clear(Color::black());
        benchmark::DoNotOptimize(target.toTexture());
    };
    // Touches each pixel's colour and depth once after the clear, the memory traffic of a frame
    // with no overdraw and no shading. The values written are constant and do not affect the
    // comparison.
    auto clearWriteAndCopy = [&] {
        target.clear(Color::black());
        for (int y = 0; y < kHeight; ++y) {
            std::fill_n(target.colorRow(y), kWidth, 0xFF336699u);
            std::fill_n(target.depthRow(y), kWidth, 0.5f);
        }
        benchmark::DoNotOptimize(target.toTexture());
    };
    // Gives the benchmark's own reported time; the counters below come from separate runs.
    for (auto _ : state) {
        render();
    }
    // Rendering is timed afresh for each baseline, so both sides of each ratio ran in the same
    // spell of machine load.
    auto [rendering, baseline] = fastestOfEach(render, clearWriteAndCopy);
    auto [renderingAgain, clearing] = fastestOfEach(render, clearAndCopy);
    // The best of both series, so render_ms / baseline_ms can be lower than "ratio": with 6 and 5
    // ms for rendering and 2 ms for the baseline, the ratio is 3 but the displayed times give 2.5.
    state.counters["render_ms"] = std::min(rendering, renderingAgain) * 1e3;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["clear_copy_ms"] = clearing * 1e3;
    state.counters["ratio"] = rendering / baseline;
    state.counters["ratio_clear_copy"] = renderingAgain / clearing;
}
BENCHMARK(BM_RenderHumanoidSceneWithUi)->Unit(benchmark::kMillisecond);

void BM_EncodeScreenshotPngFast(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    Scene scene;
    Rasterizer rasterizer;
    FrameBuffer target(kWidth, kHeight);
    rasterizer.render(scene.world, *scene.camera, target);
    CanvasPainter::paint(scene.world, target);
    // Taken once, outside the timing, so both encoders read the same pixels and no drawing cost
    // enters the figures.
    Texture2D picture = target.toTexture();
    const ImageEncodeOptions fast{PngCompression::Fast};
    auto ours = [&] {
        benchmark::DoNotOptimize(ImageCodec::encode(picture, ImageFormat::Png, fast));
    };
    // Returns only the PNG's length and frees the buffer inside the timed call; a libspng failure
    // throws and ends the benchmark.
    auto direct = [&] {
        benchmark::DoNotOptimize(bench::encodeWithSpng(picture, bench::SpngSettings::Fast));
    };
    for (auto _ : state) {
        ours();
    }
    auto [codec, spng] = fastestOfEach(ours, direct);
    state.counters["codec_ms"] = codec * 1e3;
    state.counters["spng_ms"] = spng * 1e3;
    state.counters["ratio"] = codec / spng;
    // One more encode, outside the timing, to report the size of the file the fast setting
    // produces.
    state.counters["png_kib"] =
        static_cast<double>(ImageCodec::encode(picture, ImageFormat::Png, fast).size()) / 1024;
}
BENCHMARK(BM_EncodeScreenshotPngFast)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
