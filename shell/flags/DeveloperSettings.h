#pragma once
// What a developer has switched on for this run (posegame play --developer), as opposed to
// what players get: off unless the command line says so. A World service
// (world.service<DeveloperSettings>()); main thread.

#include "engine/core/World.h"

namespace posegame {

class DeveloperSettings : public engine::WorldService {
public:
    explicit DeveloperSettings(engine::World&) {}

    /// The settings panel's hidden tap may open the production debug console.
    bool productionDebugConsole = false;
};

}  // namespace posegame
