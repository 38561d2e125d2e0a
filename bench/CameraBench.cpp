// Framing 100 targets (CameraMultiTarget::TargetPositionAndRotation) against the least any
// framing must do: turn each target's world position into camera space and grow a box around
// them. Both are measured side by side in each iteration (the iteration time is that of
// kCallsPerStretch framings); the counter ratio_to_bounds is the figure to watch (at most 2).

#include "engine/core/Bounds.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraMultiTarget.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Targets = std::vector<engine::Ref<engine::SceneObject>>;
constexpr int kTargets = 100;
/// Calls per timed stretch, so the clock's own cost stays out of the figures.
constexpr int kCallsPerStretch = 200;

// The baseline: every live target's position in camera space, boxed.
engine::Bounds cameraSpaceBounds(const Targets& targets, engine::Quat toCamera) {
    engine::Bounds bounds;
    bool first = true;
    for (const auto& target : targets) {
        const engine::SceneObject* object = target.get();
        if (!object) {
            continue;
        }
        engine::Vec3 p = toCamera * object->transform().position();
        if (first) {
            bounds = engine::Bounds(p, engine::Vec3(0));
            first = false;
        } else {
            bounds.encapsulate(p);
        }
    }
    return bounds;
}

void BM_FramingAgainstCameraSpaceBounds(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::World world;
    engine::SceneObject& cameraObject = world.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    auto& framing = cameraObject.addComponent<posegame::CameraMultiTarget>();
    framing.Pitch = 20;
    framing.Yaw = 30;
    framing.PaddingUp = 1;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-5, 5);
    Targets targets;
    for (int i = 0; i < kTargets; ++i) {
        engine::SceneObject& target = world.createObject("Target " + std::to_string(i));
        target.transform().setPosition({spread(random), spread(random), spread(random)});
        targets.emplace_back(&target);
    }
    framing.SetTargets(targets);
    world.step(1.0f / 60);  // world positions cached, as in a running frame
    engine::Quat toCamera = glm::conjugate(engine::math::fromEuler({20, 30, 0}));

    double framingSeconds = 0;
    double boundsSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        for (int i = 0; i < kCallsPerStretch; ++i) {
            benchmark::DoNotOptimize(framing.TargetPositionAndRotation(camera, targets));
        }
        Clock::time_point framed = Clock::now();
        for (int i = 0; i < kCallsPerStretch; ++i) {
            benchmark::DoNotOptimize(cameraSpaceBounds(targets, toCamera));
        }
        Clock::time_point bounded = Clock::now();
        double framingStretch = std::chrono::duration<double>(framed - start).count();
        framingSeconds += framingStretch;
        boundsSeconds += std::chrono::duration<double>(bounded - framed).count();
        state.SetIterationTime(framingStretch);
    }
    double calls = double(state.iterations()) * kCallsPerStretch;
    state.counters["framing_us"] = framingSeconds / calls * 1e6;
    state.counters["bounds_us"] = boundsSeconds / calls * 1e6;
    state.counters["ratio_to_bounds"] = framingSeconds / boundsSeconds;
}

BENCHMARK(BM_FramingAgainstCameraSpaceBounds)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
