/*
 * Drives an animator's booleans from a table that pairs each key with the pose to switch on and
 * those to switch off. Poses with a time limit also start a routine that later moves on to the
 * follow-up pose.
 */
#include "authoring/devtools/Horse.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"

#include <initializer_list>

namespace posegame {

namespace {

struct KeyPose {
    engine::KeyCode key;
    const char* on;
    std::initializer_list<const char*> off;
    float fallBackSeconds;  // 0: stays
    const char* next;
};

// Jump, for example, sets jump and clears run, then after 0.5 s clears jump and sets run again.
const KeyPose kPoses[] = {
    {engine::KeyCode::Alpha1, "idle", {"walk"}, 0, nullptr},
    {engine::KeyCode::Alpha2, "walk", {"idle", "trot"}, 0, nullptr},
    {engine::KeyCode::Alpha3, "trot", {"walk", "run"}, 0, nullptr},
    {engine::KeyCode::Alpha4, "run", {"trot", "jump"}, 0, nullptr},
    {engine::KeyCode::Alpha5, "jump", {"run"}, 0.5f, "run"},
    {engine::KeyCode::Alpha6, "attack", {"run", "idle"}, 0.5f, "idle"},
    {engine::KeyCode::Alpha7, "eat", {"idle"}, 5, "idle"},
    {engine::KeyCode::Alpha8, "die", {"idle"}, 0, nullptr},
};

}  // namespace

void Horse::update() {
    engine::Animator* machine = horse.get();
    if (!machine) {
        return;
    }
    const engine::Input& input = world().service<engine::Input>();
    // Rows apply in order, so with 1 and 2 both held the walk row runs last: walk ends true and
    // idle false.
    for (const KeyPose& pose : kPoses) {
        if (!input.key(pose.key)) {
            continue;
        }
        machine->setBool(pose.on, true);
        for (const char* off : pose.off) {
            machine->setBool(off, false);
        }
        // Rows with a time of 0 have a null `next`, which must not reach the std::string
        // parameter.
        if (pose.fallBackSeconds > 0) {
            startRoutine(fallBack(pose.fallBackSeconds, pose.on, pose.next));
        }
    }
}

// The strings are taken by value so that they live in the routine across the wait.
engine::Routine Horse::fallBack(float seconds, std::string ending, std::string next) {
    co_await engine::seconds(seconds);
    // Looked up again, since the animator may have gone during the wait.
    if (engine::Animator* machine = horse.get()) {
        machine->setBool(ending, false);
        machine->setBool(next, true);
    }
}

}  // namespace posegame
