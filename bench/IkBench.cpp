// Full-body IK cost: one humanoid rig solved with every effector, pull, reach and the head
// active, against the same rig's four limbs solved by the analytic two-bone step alone,
// measured in the same run (the ratio counter; the budget is 20).

#include "engine/core/World.h"
#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkBody.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/ik/IkSolver.h"
#include "engine/ik/TwoBoneIk.h"
#include "engine/log/Log.h"

#include "bench/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

using engine::EffectorType;
using engine::Vec3;

// Each timed run repeats the solve this often, so the two clock reads around it weigh little; the
// totals are divided by it again below.
constexpr int kSolvesPerRun = 1000;

// One posed humanoid shared by both solvers, so they work on the same bones. The raw pointers
// don't own anything: they refer to objects living in `world`.
struct Rig {
    engine::World world;
    engine::IkBody* ik = nullptr;
    engine::IkHeadEffector* head = nullptr;
    struct LimbGoal {
        engine::Transform* upper;
        engine::Transform* middle;
        engine::Transform* end;
        Vec3 target;
        Vec3 bend;
    };
    // Holds null pointers until the constructor's last statement fills it; solveLimbsAlone
    // dereferences them unchecked.
    std::array<LimbGoal, 4> limbs{};

    Rig() {
        engine::SceneObject& character = engine::HumanoidSkeleton::build(world, "Girl");
        ik = &character.addComponent<engine::IkBody>();
        // Has to come before the goals below, which read bone positions through `ik`.
        ik->bindBones(character.transform());
        aim(EffectorType::LeftHand, {-0.3f, 1.2f, 0.3f});
        aim(EffectorType::RightHand, {1.2f, 1.4f, 0.4f});  // out of reach: pull and reach work
        aim(EffectorType::LeftFoot, {-0.09f, 0.3f, 0.3f});
        aim(EffectorType::RightFoot, {0.2f, 0.1f, -0.1f});
        // Body and shoulder goals are small offsets from the bones' positions at setup; they stay
        // fixed and don't follow the bones in later solves.
        aim(EffectorType::Body, ik->pelvis->position() + Vec3(0, -0.05f, 0.02f));
        aim(EffectorType::LeftShoulder, ik->leftUpperArm->position() + Vec3(0, 0.03f, 0));
        ik->effector(EffectorType::LeftHand).setRotationWeight(1);
        ik->chain(engine::IkChainType::RightArm).setPull(0.5f);
        ik->chain(engine::IkChainType::RightArm).setReach(0.5f);
        engine::SceneObject& look = world.createObject("Head Goal");
        look.transform().setPosition(ik->head->position() + Vec3(0.05f, -0.05f, 0.15f));
        head = &look.addComponent<engine::IkHeadEffector>();
        head->ik = ik;
        ik->maintainHeadRotationWeight = 0.5f;
        // Hand and foot targets repeat the effector positions above, so both solvers chase the
        // same points; change them in pairs.
        limbs = {LimbGoal{ik->leftUpperArm.get(),
                          ik->leftForearm.get(),
                          ik->leftHand.get(),
                          {-0.3f, 1.2f, 0.3f},
                          {-0.5f, -0.5f, -1}},
                 LimbGoal{ik->rightUpperArm.get(),
                          ik->rightForearm.get(),
                          ik->rightHand.get(),
                          {1.2f, 1.4f, 0.4f},
                          {0.5f, -0.5f, -1}},
                 LimbGoal{ik->leftThigh.get(),
                          ik->leftCalf.get(),
                          ik->leftFoot.get(),
                          {-0.09f, 0.3f, 0.3f},
                          {0, 0, 1}},
                 LimbGoal{ik->rightThigh.get(),
                          ik->rightCalf.get(),
                          ik->rightFoot.get(),
                          {0.2f, 0.1f, -0.1f},
                          {0, 0, 1}}};
    }
    // Weight 1 makes the effector count in full; setting the position alone would leave the weight
    // as it was.
    void aim(EffectorType type, Vec3 position) {
        ik->effector(type).setPosition(position);
        ik->effector(type).setPositionWeight(1);
    }
    void solveFullBody() { engine::IkSolver::solve(*ik, head); }
    void solveLimbsAlone() {
        for (const LimbGoal& limb : limbs) {
            engine::solveTwoBoneIk(*limb.upper, *limb.middle, *limb.end, limb.target, limb.bend);
        }
    }
};

void BM_FullBodySolveAgainstFourTwoBoneSolves(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    Rig rig;
    // This loop gives the benchmark's own reported time; the counters come from the separate
    // timings after it.
    for (auto _ : state) {
        rig.solveFullBody();
    }
    // With the default 30 runs, this makes 30,000 passes over the four limbs and keeps the fastest
    // run of 1000.
    double limbs = bench::fastest([&] {
        for (int i = 0; i < kSolvesPerRun; ++i) {
            rig.solveLimbsAlone();
        }
    });
    double full = bench::fastest([&] {
        for (int i = 0; i < kSolvesPerRun; ++i) {
            rig.solveFullBody();
        }
    });
    // Seconds per run to microseconds per solve: a run of 0.002 s gives 0.002 / 1000 * 1e6 = 2.
    state.counters["limbs_us"] = limbs / kSolvesPerRun * 1e6;
    state.counters["full_us"] = full / kSolvesPerRun * 1e6;
    // Both times cover kSolvesPerRun solves, so the count cancels out and needs no division here.
    state.counters["ratio"] = full / limbs;
}
BENCHMARK(BM_FullBodySolveAgainstFourTwoBoneSolves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
