// Progress cost of an IK level: nine IK guide points (one per effector type) and the step's IK
// provider, all evaluated as the hint sprites and the guide step do, against reading the same
// bone and target positions alone, measured in the same run (the ratio counter; the budget
// is 3).

#include "engine/core/World.h"
#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkBody.h"
#include "engine/log/Log.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/progress/IKProgressProvider.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::EffectorType;
using engine::Vec3;

constexpr int kEvaluationsPerRun = 1000;

constexpr int kTimedRuns = 100;

/// Seconds one run of `body` took.
template <class F>
double timed(F&& body) {
    auto begin = std::chrono::steady_clock::now();
    body();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    return took.count();
}

struct IkLevel {
    engine::World world;
    posegame::IKProgressProvider* provider = nullptr;
    std::vector<posegame::IKGuidePoint*> points;
    /// The positions an evaluation reads: each entry's bone and stored target.
    std::vector<const engine::Transform*> bones, targets;

    IkLevel() {
        engine::SceneObject& level = world.createObject("Level");
        world.createObject("Input", &level.transform()).addComponent<posegame::InputManager>();
        level.addComponent<posegame::Level>();
        engine::SceneObject& character =
            engine::HumanoidSkeleton::build(world, "Girl", &level.transform());
        auto& ik = character.addComponent<engine::IkBody>();
        ik.bindBones(character.transform());

        engine::SceneObject& step = world.createObject("Step", &level.transform());
        auto& cutScene = step.addComponent<posegame::IKCutScene>();
        provider = &world.createObject("Goal", &step.transform())
                        .addComponent<posegame::IKProgressProvider>();
        cutScene.progressProvider = provider;
        auto& cache = world.createObject("Cache", &provider->transform())
                          .addComponent<posegame::IKBoneOrientationCache>();
        cache.ik = &ik;
        auto& plane = world.createObject("Touch Plane", &level.transform())
                          .addComponent<posegame::TouchPlane>();
        for (int index = 0; index < engine::kEffectorTypeCount; ++index) {
            auto type = static_cast<EffectorType>(index);
            provider->types.push_back(type);
            cache.createType(type).transform().translate({0, 0.1f, 0.2f}, engine::Space::World);
            engine::SceneObject& object =
                world.createObject("Point " + std::to_string(index), &plane.transform());
            auto& point = object.addComponent<posegame::IKGuidePoint>();
            point.controlPoint =
                &world.createObject("Control Point", &object.transform()).transform();
            point.ik = &ik;
            point.effectorType = type;
            points.push_back(&point);
        }
        world.runFrames(6);
        for (const auto& entry : provider->orientationProgreses) {
            bones.push_back(entry->boneTransform.get());
            targets.push_back(&entry->orientation->transform());
        }
    }

    /// What the hint sprites and the guide step ask each time.
    float evaluate() {
        float sum = provider->getProgress();
        for (posegame::IKGuidePoint* point : points) {
            sum += point->getProgress();
        }
        return sum;
    }
    /// The same positions, read twice (once for the points, once for the provider).
    Vec3 readPositions() const {
        Vec3 sum(0);
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < bones.size(); ++i) {
                sum += bones[i]->position() - targets[i]->position();
            }
        }
        return sum;
    }
};

void BM_LevelProgressAgainstReadingPositions(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    IkLevel level;
    if (level.bones.size() != static_cast<size_t>(engine::kEffectorTypeCount)) {
        state.SkipWithError("the IK entries were not found");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(level.evaluate());
    }
    // The fastest of many runs of each, taken in turns so that a busy machine slows both alike.
    double reading = 1e9;
    double evaluating = 1e9;
    for (int run = 0; run < kTimedRuns; ++run) {
        reading = std::min(reading, timed([&] {
                               for (int i = 0; i < kEvaluationsPerRun; ++i) {
                                   benchmark::DoNotOptimize(level.readPositions());
                               }
                           }));
        evaluating = std::min(evaluating, timed([&] {
                                  for (int i = 0; i < kEvaluationsPerRun; ++i) {
                                      benchmark::DoNotOptimize(level.evaluate());
                                  }
                              }));
    }
    state.counters["reading_ns"] = reading / kEvaluationsPerRun * 1e9;
    state.counters["evaluating_ns"] = evaluating / kEvaluationsPerRun * 1e9;
    state.counters["ratio"] = evaluating / reading;
}
BENCHMARK(BM_LevelProgressAgainstReadingPositions)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
