#pragma once
// The older clip player: holds clips by name and plays one at a time on the bones below its
// object, each clip with its own speed and wrap mode. The AnimationSystem steps an enabled
// one in FramePhase::Animate. Main thread.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BoneBindings.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a clip of the older player goes on at its end. Default follows the clip's loop flag;
/// Once stops on the last pose and rewinds; PingPong plays back and forth.
enum class WrapMode { Default, Once, Loop, PingPong };

/// The playback of one clip of an Animation.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    /// Seconds into the clip.
    float time = 0;
    WrapMode wrapMode = WrapMode::Default;
    bool playing = false;
};

class Animation final : public Component {
public:
    /// Adds `clip` under its name (replacing a clip of that name) and binds it to the bones
    /// below; a missing bone throws ContentError and adds nothing.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    int clipCount() const { return static_cast<int>(states_.size()); }
    /// The playback of the clip `name` (its speed and wrap mode may be set), or nullptr.
    AnimationState* state(std::string_view name);

    /// Plays the clip `name` and stops the others; a clip already playing carries on.
    /// Returns false, with a warning, when there is no such clip.
    bool play(const std::string& name);
    /// Stops every clip and rewinds it; the bones keep their pose.
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    /// Advances the playing clip by `deltaSeconds` × its speed and poses the bones.
    void update(float deltaSeconds);

    /// Content: "clips" lists clip files under the content root without ".json"
    /// ("anim/clips/spin"); awake adds those not added yet.
    static void describe(TypeBuilder<Animation>& type);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void advance(AnimationState& state, float deltaSeconds);

    std::vector<std::string> clipNames_;
    std::vector<AnimationState> states_;
    BoneBindings bindings_;
    BoneBindings::Pose pose_;
};

}  // namespace engine
