#pragma once
// Registers the boot loader and the analytics sinks with a World's type registry; called by
// registerPublisherTypes after AnalyticsHelper, once at start-up.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerWesternPublisherTypes(engine::TypeRegistry& types);

}  // namespace posegame
