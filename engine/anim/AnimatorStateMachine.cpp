/*
 * Plays one layer by spending a span of seconds piece by piece. Each pass of advance() either runs
 * the fade in progress to its end or to the end of the time, or asks nextTransition() which
 * transition can fire soonest, moves the current state up to that moment and starts it. Slots hold
 * normalised time, which stateSpeed() and stateLength() convert from seconds, while fades are
 * timed in plain seconds. Parameter values come from the caller, indexed like the controller's
 * parameters, and only startTransition() writes to them.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Infinite wait: std::min() with it leaves the remaining time unchanged, and it compares greater
// than any finite step.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Transitions taken one after another without time passing before a cycle is assumed.
constexpr int kMaxInstantTransitions = 8;

RootMotion blendMotion(const RootMotion& a, const RootMotion& b, float weight) {
    return {glm::mix(a.position, b.position, weight), math::slerp(a.rotation, b.rotation, weight)};
}

}  // namespace

// Keeps pointers to the controller and into its layer vector, so the controller must outlive this
// object and get no more layers meanwhile. A layer without states leaves the current state at -1,
// which advance() and crossFade() test before they look a state up.
AnimatorStateMachine::AnimatorStateMachine(const AnimatorController& controller, int layer)
    : controller_(&controller), layer_(&controller.layers().at(static_cast<size_t>(layer))) {
    if (!layer_->states.empty()) {
        current_.state = layer_->defaultState;
    }
}

float AnimatorStateMachine::transitionWeight() const {
    if (!inTransition_) {
        return 0;
    }
    // A fade of no duration counts as complete, which also avoids dividing zero by zero.
    return transitionDuration_ > 0
               ? static_cast<float>(std::min(1.0, transitionElapsed_ / transitionDuration_))
               : 1.0f;
}

const AnimatorState& AnimatorStateMachine::state(int index) const {
    return layer_->states.at(static_cast<size_t>(index));
}

float AnimatorStateMachine::stateLength(int index) const {
    const AnimatorState& s = state(index);
    return s.clip ? s.clip->length() : 1.0f;
}

float AnimatorStateMachine::stateSpeed(
    int index, const std::vector<AnimatorParameterValue>& parameters) const {
    const AnimatorState& s = state(index);
    float speed = s.speed;
    if (s.speedParameter >= 0) {
        speed *= parameters[static_cast<size_t>(s.speedParameter)].floatValue;
    }
    // Negative, infinite and NaN products all become 0, so a state can stand still but not run
    // backwards. consider() relies on this when it divides by the speed.
    return std::isfinite(speed) && speed > 0 ? speed : 0.0f;
}

bool AnimatorStateMachine::stateLoops(int index) const {
    const AnimatorState& s = state(index);
    return s.clip && s.clip->loop();
}

float AnimatorStateMachine::clipTime(const Slot& slot) const {
    // With a 2 s clip, time 2.25 shows 0.5 s if it loops and the end, 2 s, if it does not. A loop
    // at exactly 2.0 shows its start again.
    double fraction = stateLoops(slot.state) ? slot.time - std::floor(slot.time)
                                             : std::clamp(slot.time, 0.0, 1.0);
    return static_cast<float>(fraction) * stateLength(slot.state);
}

void AnimatorStateMachine::play(int index, float normalizedTime) {
    double time = normalizedTime;
    if (!std::isfinite(normalizedTime)) {
        time = index == current_.state ? current_.time : 0.0;
    }
    current_ = {index, time};
    inTransition_ = false;
}

void AnimatorStateMachine::crossFade(int index, float normalizedDuration, float normalizedOffset,
                                     float normalizedTransitionTime) {
    if (inTransition_ && transitionWeight() >= 0.5f) {
        // From the halfway point on, the target is the more visible state, so it becomes the
        // source with the time it has reached. Before that the old source stays and the old target
        // is dropped.
        current_ = next_;
    }
    if (current_.state < 0) {
        play(index, normalizedOffset);
        return;
    }
    // Measured on the source chosen above, so this must follow the swap. With a 2 s source,
    // duration 0.5 and transition time 0.25 give a 1 s fade that starts 0.25 s in.
    transitionDuration_ = std::max(0.0f, normalizedDuration) * stateLength(current_.state);
    transitionElapsed_ = math::clamp01(normalizedTransitionTime) * transitionDuration_;
    next_ = {index, std::isfinite(normalizedOffset) ? normalizedOffset : 0.0};
    inTransition_ = true;
}

bool AnimatorStateMachine::holds(const AnimatorCondition& condition,
                                 const std::vector<AnimatorParameterValue>& parameters) const {
    const AnimatorParameterValue& value = parameters[static_cast<size_t>(condition.parameter)];
    bool isFloat = controller_->parameters()[static_cast<size_t>(condition.parameter)].type ==
                   AnimatorParameterType::Float;
    float number = isFloat ? value.floatValue : static_cast<float>(value.intValue);
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value.boolValue;
        case AnimatorConditionMode::IfNot:
            return !value.boolValue;
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            // The cast cuts the threshold towards zero, so 2.7 tests for 2.
            return value.intValue == static_cast<int>(condition.threshold);
        case AnimatorConditionMode::NotEqual:
            return value.intValue != static_cast<int>(condition.threshold);
    }
    return false;
}

// Replaces best if all conditions hold now and the transition can fire sooner. A transition
// without conditions passes this test, so its exit time alone decides.
void AnimatorStateMachine::consider(const AnimatorTransition& transition,
                                    const std::vector<AnimatorParameterValue>& parameters,
                                    Candidate& best) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!holds(condition, parameters)) {
            return;
        }
    }
    Candidate candidate{&transition, 0, -1};
    if (transition.hasExitTime) {
        double now = current_.time;
        double exit = transition.exitTime;
        if (stateLoops(current_.state) && exit < 1) {
            // Exit 0.75 at time 2.5 becomes 0.75 + ceil(1.75) = 2.75; at 2.9 that point has passed
            // and it becomes 3.75. At exactly 2.75 it stays 2.75 and may fire at once.
            exit += std::max(0.0, std::ceil(now - exit));  // this loop's exit point, or the next
        }
        if (exit > now) {
            float speed = stateSpeed(current_.state, parameters);
            // From 2.5 to 2.75 in a 2 s state at speed 0.5 takes 0.25 * 2 / 0.5 = 1 s. If the exit
            // point is already behind, the wait stays 0 and exitPoint stays -1.
            candidate.seconds =
                speed > 0 ? (exit - now) * stateLength(current_.state) / speed : kNever;
            candidate.exitPoint = exit;
        }
    }
    // The comparison is strict, so on a tie the transition considered first wins. The null test is
    // needed because an empty best has 0 seconds, which no candidate could beat.
    if (!best.transition || candidate.seconds < best.seconds) {
        best = candidate;
    }
}

AnimatorStateMachine::Candidate AnimatorStateMachine::nextTransition(
    const std::vector<AnimatorParameterValue>& parameters) const {
    Candidate best;
    for (const AnimatorTransition& transition : layer_->anyStateTransitions) {
        // Without this test an any-state transition whose conditions stay true would keep
        // restarting the state it leads to. A state's own transitions may still lead back to
        // itself.
        if (transition.destination != current_.state) {
            consider(transition, parameters, best);
        }
    }
    for (const AnimatorTransition& transition : state(current_.state).transitions) {
        consider(transition, parameters, best);
    }
    if (!best.transition) {
        best.seconds = kNever;
    }
    return best;
}

void AnimatorStateMachine::startTransition(const AnimatorTransition& transition,
                                           std::vector<AnimatorParameterValue>& parameters) {
    // Only the triggers this transition tests are used up; others stay set for later transitions.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (controller_->parameters()[static_cast<size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger) {
            parameters[static_cast<size_t>(condition.parameter)].boolValue = false;
        }
    }
    // A relative duration refers to the source, so current_ must still be the state being left:
    // 0.25 of a 2 s state is 0.5 s.
    transitionDuration_ = transition.fixedDuration
                              ? transition.duration
                              : transition.duration * stateLength(current_.state);
    transitionElapsed_ = 0;
    next_ = {transition.destination, transition.offset};
    inTransition_ = true;
}

RootMotion AnimatorStateMachine::slotMotion(int index, double from, double to) const {
    const AnimatorState& s = state(index);
    if (!s.clip) {
        return {};
    }
    const AnimationClip& clip = *s.clip;
    float length = clip.length();
    if (!clip.loop()) {
        return clip.rootMotion(static_cast<float>(std::clamp(from, 0.0, 1.0)) * length,
                               static_cast<float>(std::clamp(to, 0.0, 1.0)) * length);
    }
    // From 0.75 to 3.25 in a 2 s clip, this joins 1.5 to 2 s, two whole loops, and 0 to 0.5 s.
    // Asking the clip for 1.5 to 0.5 s directly would lose the loops between.
    double firstLoop = std::floor(from);
    double lastLoop = std::floor(to);
    float start = static_cast<float>(from - firstLoop) * length;
    float end = static_cast<float>(to - lastLoop) * length;
    if (firstLoop == lastLoop) {
        return clip.rootMotion(start, end);
    }
    RootMotion motion = clip.rootMotion(start, length);
    RootMotion wholeLoop = clip.rootMotion(0, length);
    for (double loop = firstLoop + 1; loop < lastLoop; ++loop) {
        motion = motion.then(wholeLoop);
    }
    return motion.then(clip.rootMotion(0, end));
}

RootMotion AnimatorStateMachine::advanceSlot(
    Slot& slot, double seconds, const std::vector<AnimatorParameterValue>& parameters) const {
    if (seconds <= 0) {
        return {};
    }
    double from = slot.time;
    // One second at speed 0.5 in a 2 s state adds 0.25. The time is not wrapped or clamped here,
    // because slotMotion() needs the loop count and exit times compare against it.
    slot.time += seconds * stateSpeed(slot.state, parameters) / stateLength(slot.state);
    return slotMotion(slot.state, from, slot.time);
}

RootMotion AnimatorStateMachine::transitionStep(
    double seconds, const std::vector<AnimatorParameterValue>& parameters) {
    RootMotion fromMotion = advanceSlot(current_, seconds, parameters);
    RootMotion toMotion = advanceSlot(next_, seconds, parameters);
    // Must be read before the elapsed time grows. In a 1 s fade, a step from 0.2 to 0.6 s blends
    // the motions with weight 0.4.
    float weightBefore = transitionWeight();
    transitionElapsed_ += seconds;
    // The weight ramps linearly over the step: its mean blends the two motions, so that one
    // long step moves the root as far as many short ones.
    return blendMotion(fromMotion, toMotion, (weightBefore + transitionWeight()) / 2);
}

RootMotion AnimatorStateMachine::advance(double seconds,
                                         std::vector<AnimatorParameterValue>& parameters) {
    RootMotion motion;
    if (current_.state < 0) {
        return motion;
    }
    double remaining = std::max(0.0, seconds);
    int instant = 0;
    while (true) {
        if (inTransition_) {
            double step =
                std::min(remaining, std::max(0.0, transitionDuration_ - transitionElapsed_));
            motion = motion.then(transitionStep(step, parameters));
            remaining -= step;
            instant = step > 0 ? 0 : instant;
            // Time ran out during the fade. No transition is looked for until the fade has
            // finished, so a fade is not interrupted from here.
            if (transitionElapsed_ < transitionDuration_) {
                break;
            }
            // The target takes over with the time it reached while fading in, and the loop goes on
            // with whatever time is left.
            current_ = next_;
            inTransition_ = false;
        }
        Candidate candidate = nextTransition(parameters);
        double step = std::min(remaining, candidate.seconds);
        motion = motion.then(advanceSlot(current_, step, parameters));
        remaining -= step;
        instant = step > 0 ? 0 : instant;
        // Stops when nothing can fire within this step. A candidate with no wait passes even when
        // no time remains, so advancing by 0 seconds can still start a transition.
        if (!candidate.transition || candidate.seconds > step) {
            break;
        }
        // Any step that takes time resets the count, so eight transitions may start at one moment
        // and the ninth is refused. Without the limit, two states joined by unconditional
        // transitions of no duration would loop forever.
        if (++instant > kMaxInstantTransitions) {
            warnAboutInstantCycle();
            break;
        }
        if (candidate.exitPoint >= 0) {
            current_.time = candidate.exitPoint;  // exactly there, whatever the rounding
        }
        startTransition(*candidate.transition, parameters);
    }
    return motion;
}

void AnimatorStateMachine::warnAboutInstantCycle() {
    // Warns once per state machine, since the same cycle would probably be met again on each
    // advance.
    if (warnedAboutCycle_) {
        return;
    }
    warnedAboutCycle_ = true;
    Log::warning(fmt::format(
        "Animator controller '{}', layer '{}': transitions of no duration keep firing from "
        "state '{}'; stopped after {} in one step",
        controller_->name(), layer_->name, state(current_.state).name, kMaxInstantTransitions));
}

}  // namespace engine
