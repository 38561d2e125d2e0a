/*
 * Plays named clips on the bones below one object, advancing one clip per update. awake() loads
 * the listed clips, and addClip() binds them to the transform and gives each a state; play() and
 * stop() only change those states. update() then moves the time of the playing state, samples its
 * clip and applies the pose. Being enabled or disabled adds the component to the AnimationSystem
 * or removes it.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// A clip with a name already present replaces the old one and starts with a fresh state at the end
// of the list.
void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        throw std::invalid_argument("Animation::addClip: no clip");
    }
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const AnimationState& state : states_) {
        if (state.name != clip->name()) {
            clips.push_back(state.clip);
        }
    }
    clips.push_back(clip);
    // Bound in a local first: if bind() throws, the old bindings and states are still in place.
    BoneBindings bindings;
    bindings.bind(transform(), clips);
    bindings_ = std::move(bindings);
    std::erase_if(states_, [&clip](const AnimationState& s) { return s.name == clip->name(); });
    // Braced values are evaluated left to right, so the name is read before the pointer is moved
    // away.
    states_.push_back({clip->name(), std::move(clip)});
}

// The pointer refers into states_; replacing that clip through addClip() erases the state, so do
// not keep it.
AnimationState* Animation::state(std::string_view name) {
    auto found = std::find_if(states_.begin(), states_.end(),
                              [name](const AnimationState& s) { return s.name == name; });
    return found == states_.end() ? nullptr : &*found;
}

bool Animation::play(const std::string& name) {
    AnimationState* chosen = state(name);
    if (!chosen) {
        Log::warning(fmt::format("Animation on '{}': no clip '{}'", this->name(), name));
        return false;
    }
    // The chosen state keeps its time, so playing a clip that is already running continues it
    // instead of restarting.
    for (AnimationState& s : states_) {
        if (&s != chosen) {
            s.playing = false;
            s.time = 0;
        }
    }
    chosen->playing = true;
    return true;
}

void Animation::stop() {
    for (AnimationState& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->playing = false;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& s) { return s.playing; });
}

bool Animation::isPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [name](const AnimationState& s) { return s.playing && s.name == name; });
}

void Animation::advance(AnimationState& s, float deltaSeconds) {
    float length = s.clip->length();
    float step = deltaSeconds * s.speed;
    // An infinite or NaN step counts as zero, which keeps the stored time usable.
    s.time += std::isfinite(step) ? step : 0.0f;
    WrapMode mode = s.wrapMode;
    if (mode == WrapMode::Default) {
        mode = s.clip->loop() ? WrapMode::Loop : WrapMode::Once;
    }
    float sampleTime = s.time;
    switch (mode) {
        case WrapMode::Loop:
            s.time = math::repeat(s.time, length);
            sampleTime = s.time;
            break;
        case WrapMode::PingPong:
            // One trip there and back lasts twice the length, so time wraps on that span while
            // sampling stays within the clip.
            s.time = math::repeat(s.time, 2 * length);
            sampleTime = math::pingPong(s.time, length);
            break;
        case WrapMode::Once:
        case WrapMode::Default:
            sampleTime = std::clamp(s.time, 0.0f, length);
            s.time = std::max(s.time, 0.0f);
            break;
    }
    // Starting from the rest pose keeps the previous frame's values out of this one.
    pose_ = bindings_.restPose();
    bindings_.sample(*s.clip, sampleTime, pose_);
    bindings_.apply(pose_);
    // Tested after the pose is applied, so the end of the clip is shown. With length 2, time 1.9
    // and step 0.3, time is 2.2, the sample is taken at 2, and the state then stops and rewinds.
    if (mode == WrapMode::Once && s.time >= length) {
        s.playing = false;
        s.time = 0;
    }
}

void Animation::update(float deltaSeconds) {
    for (AnimationState& s : states_) {
        if (s.playing) {
            advance(s, deltaSeconds);
            // The first playing state in list order wins; any others wait.
            return;
        }
    }
}

void Animation::describe(TypeBuilder<Animation>& type) {
    type.field("clips", &Animation::clipNames_);
    // The cast selects the stop() overload without a name.
    type.method("play", &Animation::play)
        .method("stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

void Animation::awake() {
    AnimationSystem& system = world().service<AnimationSystem>();
    for (const std::string& name : clipNames_) {
        std::shared_ptr<const AnimationClip> clip = system.loadClip(name);
        // Checks the clip's own name, which keeps a clip added earlier under that name.
        if (!state(clip->name())) {
            addClip(std::move(clip));
        }
    }
}

void Animation::onEnable() {
    world().service<AnimationSystem>().add(*this);
}

void Animation::onDisable() {
    // Tolerates a world whose system is no longer there.
    if (auto* system = world().findService<AnimationSystem>()) {
        system->remove(*this);
    }
}

}  // namespace engine
