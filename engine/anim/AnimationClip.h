#pragma once
// A keyframed animation: local position, rotation and scale tracks of bones named by their
// path below the animated object ("Hips/Spine"; "" is the object itself and carries root
// motion), plus named float curves. An immutable asset once loaded, shared by the players.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
struct TrackKey {
    float time = 0;
    T value{};
};

/// The keys of one bone; an empty key list leaves that channel alone.
struct BoneTrack {
    std::string path;
    std::vector<TrackKey<Vec3>> position;
    std::vector<TrackKey<Quat>> rotation;
    std::vector<TrackKey<Vec3>> scale;
    /// Where the track sits in its file ("/bones/2"), for error messages.
    std::string jsonPath;
};

struct NamedCurve {
    std::string name;
    AnimationCurve curve;
};

/// Motion of the root between two clip times, in the root's own frame at the first time.
struct RootMotion {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    /// This motion followed by `next`.
    RootMotion then(const RootMotion& next) const;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// Seconds: the length set, else the time of the last key, else one frame.
    float length() const;
    void setLength(float seconds) { length_ = seconds; }
    float frameRate() const { return frameRate_; }
    void setFrameRate(float framesPerSecond) { frameRate_ = framesPerSecond; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// The file the clip came from ("" for a clip made in code), for error messages.
    const std::string& sourceFile() const { return sourceFile_; }
    void setSourceFile(std::string file) { sourceFile_ = std::move(file); }

    /// Adds a bone track; its keys are sorted by time.
    void addBone(BoneTrack track);
    const std::vector<BoneTrack>& bones() const { return bones_; }
    /// The track of `path`, or nullptr.
    const BoneTrack* findBone(std::string_view path) const;
    void addCurve(std::string name, AnimationCurve curve);
    const std::vector<NamedCurve>& curves() const { return curves_; }

    // Sampling at `time` seconds; times outside the keys take the nearest key's value.
    static Vec3 sample(const std::vector<TrackKey<Vec3>>& keys, float time);
    static Quat sample(const std::vector<TrackKey<Quat>>& keys, float time);
    /// The named curve's value at `time`; 0 when the clip has no such curve.
    float sampleCurve(std::string_view name, float time) const;
    /// The root's motion from clip time `from` to `to` (from <= to, both within the clip).
    RootMotion rootMotion(float from, float to) const;

private:
    std::string name_;
    std::string sourceFile_;
    float length_ = 0;
    float keyedLength_ = 0;
    float frameRate_ = 60;
    bool loop_ = false;
    std::vector<BoneTrack> bones_;
    std::vector<NamedCurve> curves_;
    int rootTrack_ = -1;
};

}  // namespace engine
