#pragma once
// Process-wide haptics switches read by the vibration code and flipped by the settings panel.
// Main thread only.

namespace posegame {

struct Constants {
    static inline bool hapticsEnabled = true;
    static inline float hapticFeedbackScale = 1.0f;
};

}  // namespace posegame
