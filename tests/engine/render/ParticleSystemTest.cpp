/*
 * Checks a particle system's emission, motion, ageing and playback by running whole frames of a
 * test world at 60 frames per second. Each test gets its system from a helper that configures it
 * before the world takes it over, then steps the world and reads the particles back. Bursts from
 * emit() give exact counts; emission over time is checked to within one particle.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The object is set up outside the world and then adopted, so the settings are in place before
    // it can wake and start playing. The returned reference stays good because the move hands over
    // ownership, not the object itself.
    ParticleSystem& addSystem(bool playOnAwake) {
        auto object = SceneObject::create("Confetti");
        auto& system = object->addComponent<ParticleSystem>();
        system.setPlayOnAwake(playOnAwake);
        system.setStartLifetime(1);
        system.setStartSpeed(2);
        system.setStartColor(Color(1, 0, 0));
        world.adopt(std::move(object));
        return system;
    }

    testing::TestWorld world;
};

TEST_F(ParticleSystemTest, EmittedParticlesMoveAndDieAfterTheirLifetime) {
    ParticleSystem& system = addSystem(false);
    // Without a cone, particles leave straight along +Z, which makes their positions predictable.
    system.setConeAngle(0);
    system.transform().setPosition({0, 1, 0});
    EXPECT_FALSE(system.isPlaying());
    system.emit(3);
    ASSERT_EQ(system.particleCount(), 3);
    EXPECT_EQ(system.particles()[0].color, Color(1, 0, 0));

    world.frames(30);  // half a second along +Z at 2 units per second
    ASSERT_EQ(system.particleCount(), 3);
    EXPECT_NEAR(system.particles()[0].position.z, 1, 1e-3f);
    EXPECT_NEAR(system.particles()[0].position.y, 1, 1e-5f);
    EXPECT_TRUE(system.bounds().contains({0, 1, 1}));
    // 61 frames in total: one beyond the lifetime of 60, so rounding in the summed frame times
    // cannot keep a particle alive.
    world.frames(31);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
}

// 30 per second gives 15 after half a second and 30 once the one-second cycle is over. The
// lifetime of 10 seconds keeps deaths out of the count, and the cap of 1000 is far off.
TEST_F(ParticleSystemTest, EmitsAtItsRateForOneCycleUnlessLooping) {
    ParticleSystem& system = addSystem(true);
    system.setLoop(false);
    system.setDuration(1);
    system.setRateOverTime(30);
    system.setStartLifetime(10);
    system.setMaxParticles(1000);
    EXPECT_TRUE(system.isPlaying());
    world.frames(30);
    EXPECT_NEAR(system.particleCount(), 15, 1);
    world.frames(60);
    EXPECT_NEAR(system.particleCount(), 30, 1);
    // Playing ends with the cycle; being alive lasts as long as there are particles.
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isAlive());

    system.clear();
    system.setLoop(true);
    system.setMaxParticles(40);
    system.play();
    // Three seconds would emit 90 particles, well over the cap of 40.
    world.frames(180);
    EXPECT_EQ(system.particleCount(), 40);  // capped
}

TEST_F(ParticleSystemTest, PauseFreezesAndStopLetsParticlesPlayOut) {
    ParticleSystem& system = addSystem(true);
    world.frames(30);
    int count = system.particleCount();
    ASSERT_GT(count, 0);
    Vec3 first = system.particles()[0].position;
    system.pause();
    world.frames(30);
    EXPECT_EQ(system.particleCount(), count);
    EXPECT_EQ(system.particles()[0].position, first);
    // Resumed first, as a paused system would not age its particles. Stopping then ends emission
    // but lets the existing ones live on.
    system.play();
    system.stop();
    world.frames(10);
    EXPECT_LE(system.particleCount(), count);
    EXPECT_GT(system.particleCount(), 0);
    // Particles emitted before the stop are now at least 70 frames old, past their lifetime of one
    // second.
    world.frames(60);
    EXPECT_EQ(system.particleCount(), 0);
}

// No seed is set, so both systems start from the same default one. Each velocity has the start
// speed 2 as length and stays in a cone of 25 degrees, so its z is at least 2 cos 25° = 1.81.
TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    ParticleSystem& a = addSystem(false);
    ParticleSystem& b = addSystem(false);
    a.play();
    b.play();
    a.emit(5);
    b.emit(5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
        EXPECT_NEAR(glm::length(a.particles()[i].velocity), 2, 1e-4f);
        EXPECT_GE(a.particles()[i].velocity.z, 2 * std::cos(25 * math::kDegToRad) - 1e-4f);
    }
    // The seed repeats the sequence between systems, but within one system the directions still
    // vary.
    EXPECT_NE(a.particles()[0].velocity, a.particles()[1].velocity);
}

}  // namespace
}  // namespace engine
