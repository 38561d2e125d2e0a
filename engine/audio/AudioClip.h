#pragma once
// A sound asset: its name and its length in seconds. There is no sample data headless; a
// clip only tells a source how long it plays. Shared, immutable once made.

#include <string>

namespace engine {

class AudioClip {
public:
    /// `lengthSeconds` below 0 counts as 0.
    AudioClip(std::string name, float lengthSeconds)
        : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}

    const std::string& name() const { return name_; }
    /// Seconds at pitch 1.
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
