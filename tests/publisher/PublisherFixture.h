#pragma once
// A World for the publisher layer's tests: the publisher types registered and a scripted Java
// side in place of the desktop one.

#include "engine/android/AndroidBridge.h"
#include "engine/android/ScriptedJavaRuntime.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "publisher/PublisherTypes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace posegame::testing {

class PublisherFixture : public ::testing::Test {
protected:
    PublisherFixture() { registerPublisherTypes(world.service<engine::TypeRegistry>()); }

    engine::testing::TestWorld world;
    engine::AndroidBridge& bridge = world.service<engine::AndroidBridge>();
    engine::ScriptedJavaRuntime& java =
        bridge.setRuntime(std::make_unique<engine::ScriptedJavaRuntime>());
};

}  // namespace posegame::testing
