#pragma once
// Emits particles from its object into a cone around the object's +Z and moves them in world
// space each update until their lifetime ends; directions follow randomSeed, so a run repeats
// exactly. Main thread.

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Color color;
        float size = 1;
        float age = 0;       // seconds since emission
        float lifetime = 1;  // seconds it lives
    };

    /// Starts emitting from the beginning of the cycle, or resumes after pause().
    void play();
    /// Stops emitting; living particles play out.
    void stop();
    /// Freezes emission and motion until play().
    void pause();
    /// Removes every living particle.
    void clear();
    /// Emits `count` particles at once, playing or not (within maxParticles).
    void emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// Playing, or particles still living.
    bool isAlive() const { return isPlaying() || !particles_.empty(); }
    /// Seconds into the current cycle.
    float playbackTime() const { return playbackTime_; }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Length of one emission cycle in seconds; without loop the system stops after one.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// Play as soon as the component is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    /// Seconds each new particle lives.
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds) { startLifetime_ = seconds; }
    /// World units per second.
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float speed) { startSpeed_ = speed; }
    /// Diameter in world units.
    float startSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int count) { maxParticles_ = count; }
    /// Particles per second while playing.
    float rateOverTime() const { return rateOverTime_; }
    void setRateOverTime(float rate) { rateOverTime_ = rate; }
    /// Half-angle in degrees of the emission cone (0: straight along +Z).
    float coneAngle() const { return coneAngle_; }
    void setConeAngle(float degrees) { coneAngle_ = degrees; }
    uint32_t randomSeed() const { return randomSeed_; }
    void setRandomSeed(uint32_t seed) { randomSeed_ = seed; }

    void onEnable() override;
    void update() override;
    /// Box around the living particles, each grown by its size (the object's position without any).
    Bounds bounds() const override;

    /// Content sets the settings above except randomSeed (0 for content); scene events may call
    /// play, stop, pause and clear.
    static void describe(TypeBuilder<ParticleSystem>& type);

private:
    float random01();
    void simulate(float deltaTime);
    void emitOne();

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5;
    float startSpeed_ = 5;
    float startSize_ = 1;
    Color startColor_ = Color::white();
    int maxParticles_ = 1000;
    float rateOverTime_ = 10;
    float coneAngle_ = 25;
    uint32_t randomSeed_ = 0;

    bool playing_ = false;
    bool paused_ = false;
    float playbackTime_ = 0;
    float emissionDebt_ = 0;  // fraction of a particle owed to the emission rate
    std::mt19937 random_;
    std::vector<Particle> particles_;
};

}  // namespace engine
