// Headless play as `posegame play` runs it (the boot scene, the Game scene, the autopilot and
// the play flow): the simulated seconds per second over every level of the list in force and
// the cost of a frame split by the World's sections; the same level with 10,000 extra inactive
// objects and with 1,000 extra active objects holding an idle component, against the level
// alone in the same run; and the resident memory after 1,000 levels against after 50. Frame
// costs are the thread's CPU time (a busy machine's wall time mostly measures the others).

#include "app/PlaySession.h"
#include "engine/core/FrameProfile.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr double kMinimumSpeed = 1000;  // simulated seconds per wall second
constexpr double kInactiveLimit = 1.1;
constexpr double kActiveLimit = 1.3;
constexpr double kMemoryLimit = 1.1;
constexpr int kInactiveObjects = 10000;
constexpr int kActiveObjects = 1000;

/// A component that does nothing: it is only there.
struct Idle : engine::Component {};

/// Keeps the game's log and the autopilot's lines off the console while it lives.
class QuietConsole {
public:
    QuietConsole() : saved_(std::cout.rdbuf(sink_.rdbuf())) {
        engine::Log::setConsoleEnabled(false);
    }
    ~QuietConsole() {
        std::cout.rdbuf(saved_);
        engine::Log::setConsoleEnabled(true);
    }

private:
    std::ostringstream sink_;
    std::streambuf* saved_;
};

/// A data folder of its own for each session (preferences and analytics), as `play` has; in
/// memory (/dev/shm) where there is one, so that the figures are the game's and not the disk's
/// (each level's preferences are synced to the disk).
class DataFolder {
public:
    DataFolder() : path_(base() / ("posegame-bench-play-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
    }
    ~DataFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    static std::filesystem::path base() {
        std::error_code error;
        return std::filesystem::is_directory("/dev/shm", error)
                   ? std::filesystem::path("/dev/shm")
                   : std::filesystem::temp_directory_path();
    }

    std::filesystem::path path_;
};

/// CPU time of this thread: unlike wall time, it leaves out the time other programs of a busy
/// machine hold the core.
double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct PlayRun {
    bool played = false;  // the autopilot finished every level
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double gameSeconds = 0;
    engine::FrameProfile profile;

    double frameMicros() const { return cpuSeconds * 1e6 / std::max(profile.frames, 1L); }
};

using Prepare = std::function<void(engine::World&)>;
using Watch = std::function<void(const app::PlaySession&)>;

/// A fresh session playing `levels` levels (0: each of the list in force once); `prepare`
/// runs after booting, before the first frame, `watch` after each frame. Only the frames are
/// timed.
PlayRun play(int levels, const Prepare& prepare = {}, const Watch& watch = {}) {
    QuietConsole quiet;
    DataFolder data;
    posegame::GameBoot::Options boot;
    boot.contentRoot = POSEGAME_CONTENT_DIR;
    boot.dataFolder = data.path();
    app::Autopilot::Options pilot;
    pilot.levels = levels;

    PlayRun run;
    app::PlaySession session(boot, pilot);
    if (prepare) {
        prepare(session.world());
    }
    session.world().setFrameProfile(&run.profile);
    auto start = std::chrono::steady_clock::now();
    double cpuStart = threadSeconds();
    while (session.step()) {
        if (watch) {
            watch(session);
        }
    }
    run.cpuSeconds = threadSeconds() - cpuStart;
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.gameSeconds = session.world().time().unscaledTime();
    const app::Autopilot* pilotLeft = session.autopilot();
    run.played = session.exitCode() == 0 && pilotLeft &&
                 pilotLeft->outcome() == app::Autopilot::Outcome::Done;
    session.world().setFrameProfile(nullptr);
    return run;
}

void addInactiveObjects(engine::World& world) {
    for (int i = 0; i < kInactiveObjects; ++i) {
        engine::SceneObject& object = world.createObject("Inactive " + std::to_string(i));
        object.setKeepAcrossScenes(true);
        object.setActive(false);
    }
}

void addActiveIdleObjects(engine::World& world) {
    for (int i = 0; i < kActiveObjects; ++i) {
        engine::SceneObject& object = world.createObject("Idle " + std::to_string(i));
        object.setKeepAcrossScenes(true);
        object.addComponent<Idle>();
    }
}

/// Marks the benchmark as failed with `message` (kept alive here for the reporter).
void fail(benchmark::State& state, std::string message) {
    static std::string kept;
    kept = std::move(message);
    state.SkipWithError(kept.c_str());
}

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

void BM_PlayEveryLevel(benchmark::State& state) {
    PlayRun best;
    for (auto _ : state) {
        PlayRun run = play(0);
        if (!run.played) {
            fail(state, "the autopilot did not play every level");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        if (best.wallSeconds == 0 || run.frameMicros() < best.frameMicros()) {
            best = run;
        }
    }
    // The limit holds against CPU time, which is the wall time of an idle machine; the wall
    // figure shows what the machine gave this run.
    double speed = best.gameSeconds / best.cpuSeconds;
    state.counters["game_s_per_cpu_s"] = speed;
    state.counters["game_s_per_wall_s"] = best.gameSeconds / best.wallSeconds;
    state.counters["frames"] = static_cast<double>(best.profile.frames);
    state.counters["frame_us"] = best.frameMicros();
    state.counters["frame_wall_us"] = best.wallSeconds * 1e6 / best.profile.frames;
    double inWorld = 0;
    for (int section = 0; section < engine::FrameProfile::Count; ++section) {
        double seconds = best.profile.seconds[section];
        inWorld += seconds;
        state.counters[std::string(engine::FrameProfile::kNames[section]) + "_us"] =
            seconds * 1e6 / best.profile.frames;
    }
    // What runs after the World's frame: the play flow, the loop itself and the profile's laps.
    state.counters["afterFrame_us"] = (best.wallSeconds - inWorld) * 1e6 / best.profile.frames;
    if (speed < kMinimumSpeed) {
        fail(state, "slower than " + std::to_string(kMinimumSpeed) +
                        "x real time: " + std::to_string(speed));
    }
}
BENCHMARK(BM_PlayEveryLevel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlayLevelAmongExtraObjects(benchmark::State& state) {
    // The three take turns, so a burst of load on the machine reaches them alike; the fastest
    // run of each is the least disturbed.
    double alone = 1e9;
    double inactive = 1e9;
    double active = 1e9;
    for (auto _ : state) {
        PlayRun plain = play(1);
        PlayRun withInactive = play(1, addInactiveObjects);
        PlayRun withActive = play(1, addActiveIdleObjects);
        if (!plain.played || !withInactive.played || !withActive.played) {
            fail(state, "the autopilot did not play the level");
            return;
        }
        state.SetIterationTime(plain.wallSeconds + withInactive.wallSeconds +
                               withActive.wallSeconds);
        alone = std::min(alone, plain.frameMicros());
        inactive = std::min(inactive, withInactive.frameMicros());
        active = std::min(active, withActive.frameMicros());
    }
    state.counters["alone_frame_us"] = alone;
    state.counters["inactive_frame_us"] = inactive;
    state.counters["active_frame_us"] = active;
    state.counters["inactive_ratio"] = inactive / alone;
    state.counters["active_ratio"] = active / alone;
    if (inactive / alone > kInactiveLimit || active / alone > kActiveLimit) {
        fail(state, "extra objects cost too much: " + std::to_string(inactive / alone) +
                        "x with inactive ones, " + std::to_string(active / alone) +
                        "x with active ones");
    }
}
BENCHMARK(BM_PlayLevelAmongExtraObjects)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlayMemoryOver1000Levels(benchmark::State& state) {
    long after50 = 0;
    long after1000 = 0;
    for (auto _ : state) {
        after50 = 0;
        after1000 = 0;
        PlayRun run = play(1000, {}, [&](const app::PlaySession& session) {
            const app::Autopilot* pilot = session.autopilot();
            int completed = pilot ? pilot->completedLevels() : 0;
            if (after50 == 0 && completed >= 50) {
                after50 = residentBytes();
            }
            if (after1000 == 0 && completed >= 1000) {
                after1000 = residentBytes();
            }
        });
        if (!run.played || after50 == 0 || after1000 == 0) {
            fail(state, "the autopilot did not play 1,000 levels");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
    double ratio = static_cast<double>(after1000) / static_cast<double>(after50);
    state.counters["rss_after_50_MB"] = static_cast<double>(after50) / (1 << 20);
    state.counters["rss_after_1000_MB"] = static_cast<double>(after1000) / (1 << 20);
    state.counters["ratio"] = ratio;
    if (ratio > kMemoryLimit) {
        fail(state, "resident memory grew " + std::to_string(ratio) + "x");
    }
}
BENCHMARK(BM_PlayMemoryOver1000Levels)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
