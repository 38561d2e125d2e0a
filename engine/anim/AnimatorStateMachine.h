#pragma once
// The running state of one animator layer: the current state and, during a transition, the
// next one, with their normalised times. Advances them and takes the layer's transitions.
// Owned by an Animator; main thread.

#include "engine/anim/AnimatorController.h"

#include <vector>

namespace engine {

/// The value of one animator parameter; a trigger is a bool that a transition resets.
struct AnimatorParameterValue {
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
};

class AnimatorStateMachine {
public:
    /// A state and its normalised time (0 at the start, 1 at the end of one pass; it keeps
    /// counting past 1, through the loops of a looping clip).
    struct Slot {
        int state = -1;
        double time = 0;
    };

    AnimatorStateMachine(const AnimatorController& controller, int layer);

    const Slot& current() const { return current_; }
    /// The state being faded to; valid only while inTransition().
    const Slot& next() const { return next_; }
    bool inTransition() const { return inTransition_; }
    /// How far the transition has come, 0 to 1 (the weight of the next state).
    float transitionWeight() const;

    /// Jumps to `state` at `normalizedTime`; a non-finite time keeps the current time when
    /// `state` is already current, else starts from 0. Cancels a transition.
    void play(int state, float normalizedTime);
    /// Starts fading to `state` over `normalizedDuration` × the current state's length, the
    /// target starting at `normalizedOffset` (non-finite: 0) and the fade already
    /// `normalizedTransitionTime` of the way through. During a transition the more visible
    /// of the two states becomes the source.
    void crossFade(int state, float normalizedDuration, float normalizedOffset,
                   float normalizedTransitionTime);
    /// Advances by `seconds` of animator time, taking transitions as their conditions and
    /// exit times allow (consuming the triggers they test). Returns the root motion of the
    /// step in the root's frame at its start.
    RootMotion advance(double seconds, std::vector<AnimatorParameterValue>& parameters);

    const AnimatorState& state(int index) const;
    /// Seconds of one pass of the state: its clip's length, 1 without a clip.
    float stateLength(int state) const;
    /// Speed × speed parameter (never below 0).
    float stateSpeed(int state, const std::vector<AnimatorParameterValue>& parameters) const;
    bool stateLoops(int state) const;
    /// The clip time in seconds that `slot` shows.
    float clipTime(const Slot& slot) const;

private:
    struct Candidate {
        const AnimatorTransition* transition = nullptr;
        double seconds = 0;     // until it may fire
        double exitPoint = -1;  // the source's normalised time then, for exit-time transitions
    };

    Candidate nextTransition(const std::vector<AnimatorParameterValue>& parameters) const;
    void consider(const AnimatorTransition& transition,
                  const std::vector<AnimatorParameterValue>& parameters, Candidate& best) const;
    bool holds(const AnimatorCondition& condition,
               const std::vector<AnimatorParameterValue>& parameters) const;
    void startTransition(const AnimatorTransition& transition,
                         std::vector<AnimatorParameterValue>& parameters);
    RootMotion advanceSlot(Slot& slot, double seconds,
                           const std::vector<AnimatorParameterValue>& parameters) const;
    RootMotion slotMotion(int state, double from, double to) const;
    RootMotion transitionStep(double seconds,
                              const std::vector<AnimatorParameterValue>& parameters);
    void warnAboutInstantCycle();

    const AnimatorController* controller_;
    const AnimatorControllerLayer* layer_;
    Slot current_;
    Slot next_;
    bool inTransition_ = false;
    double transitionElapsed_ = 0;
    double transitionDuration_ = 0;
    bool warnedAboutCycle_ = false;
};

}  // namespace engine
