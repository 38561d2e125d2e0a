#pragma once
// Test helpers: a World with a quiet console and a few frame-stepping shortcuts.

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine::testing {

/// Runs frames of 1/60 s; keeps the console quiet while it lives (sinks still record).
class TestWorld : public World {
public:
    TestWorld() { Log::setConsoleEnabled(false); }
    ~TestWorld() { Log::setConsoleEnabled(true); }
    void frame(float delta = 1.0f / 60.0f) { step(delta); }
    void frames(int count, float delta = 1.0f / 60.0f) { runFrames(count, delta); }
};

}  // namespace engine::testing
