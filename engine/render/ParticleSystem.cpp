/*
 * Drives emission with two flags, playing_ and paused_, over a list of living particles. Unless
 * paused, update() passes the frame time to simulate(), which ages, moves and removes particles,
 * then advances the cycle and emits the whole particles owed. Starting a cycle with play() reseeds
 * the generator. emit() draws from the same random sequence, so extra calls change the directions
 * of later particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& type) {
    type.field("duration", &ParticleSystem::duration_)
        .field("loop", &ParticleSystem::loop_)
        .field("playOnAwake", &ParticleSystem::playOnAwake_)
        .field("startLifetime", &ParticleSystem::startLifetime_)
        .field("startSpeed", &ParticleSystem::startSpeed_)
        .field("startSize", &ParticleSystem::startSize_)
        .field("startColor", &ParticleSystem::startColor_)
        .field("maxParticles", &ParticleSystem::maxParticles_)
        .field("rateOverTime", &ParticleSystem::rateOverTime_)
        .field("coneAngle", &ParticleSystem::coneAngle_);
    type.method("play", &ParticleSystem::play)
        .method("stop", &ParticleSystem::stop)
        .method("pause", &ParticleSystem::pause)
        .method("clear", &ParticleSystem::clear);
}

void ParticleSystem::play() {
    // Resuming keeps the cycle time, the emission debt and the random sequence where they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) {
        return;
    }
    playing_ = true;
    playbackTime_ = 0;
    emissionDebt_ = 0;
    random_.seed(randomSeed_);
}

void ParticleSystem::stop() {
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::pause() {
    if (isAlive()) {
        paused_ = true;
    }
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        emitOne();
    }
}

// Dropping 8 of the 32 bits leaves a value below 2^24, which a float holds exactly, so the result
// can be 0 but never 1.
float ParticleSystem::random01() {
    // 24 random bits: the same sequence on every standard library.
    return static_cast<float>(random_() >> 8) / 16777216.0f;
}

void ParticleSystem::emitOne() {
    // At the limit the new particle is dropped; living ones are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles_) {
        return;
    }
    // Uniform over the cone's cap: cos θ uniform in [cos angle, 1], φ uniform around the axis.
    float cosMax = std::cos(std::clamp(coneAngle_, 0.0f, 180.0f) * math::kDegToRad);
    // At 0 degrees cosMax is 1, so cosTheta is 1 and the direction is exactly +Z. At 180 degrees
    // cosMax is -1 and the directions cover the whole sphere.
    float cosTheta = 1 - random01() * (1 - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = random01() * 2 * math::kPi;
    Vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    Particle particle;
    // Position and direction are fixed in world space here, so moving the object later does not
    // drag its particles along.
    particle.position = transform().position();
    particle.velocity = transform().rotation() * local * startSpeed_;
    particle.color = startColor_;
    particle.size = startSize_;
    particle.lifetime = startLifetime_;
    particles_.push_back(particle);
}

void ParticleSystem::onEnable() {
    if (playOnAwake_) {
        play();
    }
}

void ParticleSystem::update() {
    if (!paused_) {
        simulate(Component::time().deltaTime());
    }
}

void ParticleSystem::simulate(float deltaTime) {
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    // Removal comes before emission, so expired particles make room under maxParticles, and new
    // ones start unaged.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        return;
    }
    float emitting = deltaTime;
    playbackTime_ += deltaTime;
    if (playbackTime_ >= duration_) {
        // fmod also handles a step longer than a cycle: with duration 5, a time of 12 becomes 2.
        // The test for a positive duration keeps fmod from dividing by zero. Without loop, a 0.2 s
        // step from 4.9 to 5.1 emits for 0.1 s only.
        if (loop_ && duration_ > 0) {
            playbackTime_ = std::fmod(playbackTime_, duration_);
        } else {
            emitting -= playbackTime_ - duration_;  // no emission past the end of the cycle
            playbackTime_ = duration_;
            playing_ = false;
        }
    }
    // Carrying the fraction keeps the rate independent of the frame rate. At 10 per second and
    // 0.016 s steps the debt grows by 0.16, reaches 1.12 on the seventh step, emits one particle
    // and keeps 0.12.
    emissionDebt_ += std::max(rateOverTime_, 0.0f) * std::max(emitting, 0.0f);
    int count = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(count);
    emit(count);
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) {
        return Bounds(transform().position(), Vec3(0));
    }
    Bounds box(particles_.front().position, Vec3(0));
    for (const Particle& p : particles_) {
        box.encapsulate(Bounds(p.position, Vec3(p.size)));
    }
    return box;
}

}  // namespace engine
