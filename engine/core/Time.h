#pragma once
// Frame timing of one World: scaled and unscaled delta and time, time scale, frame count,
// the fixed physics step (0.02 s) and the target frame rate. Advanced by the World only.

namespace engine {

class Time {
public:
    /// Seconds of scaled game time since the last frame (the fixed step inside fixed steps).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    /// Scales game time; 0 pauses it (unscaled time runs on). Negative values count as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    /// Scaled game time at the start of this frame, in seconds.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    /// Game time up to the fixed step being run (or last run).
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : 0.02f; }
    /// Frames begun so far; the first frame is frame 1.
    int frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    /// A frame's delta is clamped to this, so a stall does not run hundreds of fixed steps.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    /// Frames per second the application loop aims at; -1 for as fast as possible.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    friend class World;

    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    int frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace engine
