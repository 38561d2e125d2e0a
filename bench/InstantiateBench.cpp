// Instantiating a 1,000-object template against parsing that template's JSON text, in one run.
// The `ratio` counter is instantiate time / parse time (the target is at most 0.5).

#include "engine/assets/AssetLibrary.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using namespace engine;

// The fields cover a number, a whole number, text, a vector, a reference and an event, so an
// instantiated copy has to carry over each of these kinds and not just plain values.
struct BenchMover : Behaviour {
    float speed = 1;
    int steps = 0;
    std::string label;
    Vec3 direction{0, 0, 1};
    Ref<Transform> target;
    Event<float> onArrive;
    void setSpeed(float value) { speed = value; }
    // The names given here are the same strings that objectJson writes as keys, and "setSpeed" is
    // the method its event entries call, so a rename has to be made in both places.
    static void describe(TypeBuilder<BenchMover>& type) {
        type.field("speed", &BenchMover::speed).field("steps", &BenchMover::steps);
        type.field("label", &BenchMover::label).field("direction", &BenchMover::direction);
        type.field("target", &BenchMover::target).field("onArrive", &BenchMover::onArrive);
        type.method("setSpeed", &BenchMover::setSpeed);
    }
};

/// One object with a mover pointing at its parent and calling its parent's mover.
std::string objectJson(int index, const std::string& children) {
    // Doubled braces are fmt's escape for a literal brace. For index 365 the x position is 365,
    // the rotation 365 % 360 = 5 and the speed 0.5 + 365 % 7 = 1.5. With no children the last
    // argument is empty and the "children" key is left out.
    return fmt::format(
        R"({{"name": "Object {0}", "transform": {{"position": [{0}, 1.5, -2], "rotationEuler": [0, {1}, 0]}},
  "components": [{{"type": "BenchMover", "speed": {2}, "steps": {0}, "label": "mover {0}",
    "direction": [0, 1, 0], "target": {{"ref": ".."}},
    "onArrive": [{{"target": "..", "component": "BenchMover", "method": "setSpeed"}}]}}]{3}}})",
        index, index % 360, 0.5 + index % 7,
        children.empty() ? "" : ",\n  \"children\": [" + children + "]");
}

/// A root, 9 groups of 110 leaves and 9 group objects: 1,000 objects.
std::string templateJson() {
    std::string groups;
    int index = 1;
    for (int group = 0; group < 9; ++group) {
        std::string leaves;
        // The group takes its number before its leaves do: group 0 is 1 with leaves 2 to 111, and
        // group 1 is 112. The last leaf is 999, which with root 0 makes 1,000 objects.
        int groupIndex = index++;
        for (int leaf = 0; leaf < 110; ++leaf) {
            leaves += (leaf ? ",\n" : "") + objectJson(index++, "");
        }
        groups += (group ? ",\n" : "") + objectJson(groupIndex, leaves);
    }
    // The root's mover points at itself: its parent is outside the template.
    std::string root = objectJson(0, groups);
    // The root's own components come before its children in the text, so the first match of each
    // pattern is the root's. 13 and 14 are the lengths of the searched strings and must change
    // with them.
    return root.replace(root.find(R"({"ref": ".."})"), 13, R"({"ref": "."})")
        .replace(root.find(R"("target": "..")"), 14, R"("target": ".")");
}

void instantiateAgainstParse(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    std::filesystem::path root = std::filesystem::temp_directory_path() / "posegame-bench-content";
    std::filesystem::create_directories(root);
    std::string text = templateJson();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadTemplate needs it.
    std::ofstream(root / "big.json") << text;

    World world;
    world.service<TypeRegistry>().add<BenchMover>("BenchMover");
    AssetLibrary& assets = world.service<AssetLibrary>();
    assets.setContentRoot(root);
    // Loaded once, ahead of the loop, so the cost of loading stays out of both timings.
    const SceneObject& original = assets.loadTemplate("big");

    using Clock = std::chrono::steady_clock;
    Clock::duration parsing{}, instantiating{};
    for (auto _ : state) {
        auto start = Clock::now();
        auto document = nlohmann::json::parse(text, nullptr, true, true);
        auto parsed = Clock::now();
        SceneObject& copy = assets.instantiate(original);
        auto copied = Clock::now();
        // Stands after the last clock reading, so it adds nothing to either time, yet keeps the
        // otherwise unused parse result from being optimised away.
        benchmark::DoNotOptimize(document);
        parsing += parsed - start;
        instantiating += copied - parsed;
        // Removing each copy outside the timed spans keeps the world from growing by 1,000 objects
        // per iteration.
        world.destroyImmediate(copy);
    }
    using Ms = std::chrono::duration<double, std::milli>;
    double iterations = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = Ms(parsing).count() / iterations;
    state.counters["instantiate_ms"] = Ms(instantiating).count() / iterations;
    // A ratio of totals, so the iteration count cancels out: 2 ms against 4 ms gives 0.5.
    state.counters["ratio"] = Ms(instantiating).count() / Ms(parsing).count();
    std::filesystem::remove_all(root);
    Log::setConsoleEnabled(true);
}

BENCHMARK(instantiateAgainstParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
