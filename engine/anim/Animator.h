#pragma once
// Plays an AnimatorController on the bones below its object: parameters, states and
// transitions per layer, cross-fades, layer weights and root motion. The AnimationSystem
// steps an enabled animator in FramePhase::Animate; a disabled one only moves when game code
// calls update(dt) by hand. Main thread.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/anim/BoneBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

/// What a layer is playing (all zero when it plays nothing).
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// Passes through the state so far: 0.5 half-way through the first, 2.25 in the third.
    float normalizedTime = 0;
    /// Seconds of one pass (the clip's length).
    float length = 0;
    float speed = 0;
    bool loop = false;
};

/// A component beside an Animator that takes over its root motion: after every step the
/// animator calls onAnimatorMove and, while such a listener is enabled, moves nothing itself.
class AnimatorMoveListener {
public:
    virtual ~AnimatorMoveListener() = default;
    virtual void onAnimatorMove(Animator& animator) = 0;
};

class Animator final : public Component {
public:
    /// The stable hash of state, layer and parameter names ("Base Layer.Idle", "Idle").
    static int stringToHash(std::string_view text);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    /// Binds the controller's clips to the bones below and starts every layer in its default
    /// state with default parameters. A clip naming a missing bone throws
    /// ContentError and leaves the animator as it was. nullptr unbinds.
    void setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    /// Binds the clips again after bones below were added or renamed; throws as above.
    void rebind();

    float speed() const { return speed_; }
    /// Multiplies every step's time; 0 freezes the pose (it is still applied each step) and
    /// below 0 counts as 0: animations never run backwards.
    void setSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    // Parameters, by name or by stringToHash of the name. A missing parameter or one of
    // another type is reported with a warning and reads as 0 / false.
    void setFloat(const std::string& name, float value);
    void setFloat(int nameHash, float value);
    float getFloat(const std::string& name) const;
    float getFloat(int nameHash) const;
    void setInteger(const std::string& name, int value);
    void setInteger(int nameHash, int value);
    int getInteger(const std::string& name) const;
    int getInteger(int nameHash) const;
    void setBool(const std::string& name, bool value);
    void setBool(int nameHash, bool value);
    bool getBool(const std::string& name) const;
    bool getBool(int nameHash) const;
    /// A trigger stays set until a transition testing it is taken.
    void setTrigger(const std::string& name);
    void setTrigger(int nameHash);
    void resetTrigger(const std::string& name);
    void resetTrigger(int nameHash);

    /// Jumps to a state (short name, "Layer.State" or either's hash) in `layer` (-1: the
    /// first layer that has it) at `normalizedTime`; the default keeps the time when the
    /// state is already playing, else starts it from 0. A missing state is a warning; a layer
    /// index out of range throws std::out_of_range (so do the layer queries below).
    void play(const std::string& state, int layer = -1, float normalizedTime = -math::kInfinity);
    void play(int stateHash, int layer = -1, float normalizedTime = -math::kInfinity);
    /// Fades to a state over `normalizedDuration` × the current state's length; the target
    /// starts at `normalizedTimeOffset` (default 0) and the fade is already
    /// `normalizedTransitionTime` (0..1) of the way through.
    void crossFade(const std::string& state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = -math::kInfinity,
                   float normalizedTransitionTime = 0);
    void crossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = -math::kInfinity,
                   float normalizedTransitionTime = 0);

    /// Advances every layer by `deltaSeconds` × speed, poses the bones and moves the root.
    /// The AnimationSystem calls it each frame while enabled; call it by hand otherwise.
    void update(float deltaSeconds);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    /// Index of the layer named `name`, or -1.
    int getLayerIndex(std::string_view name) const;
    float getLayerWeight(int layer) const;
    /// Weight of an upper layer over those below, 0..1 (the base layer always counts fully).
    void setLayerWeight(int layer, float weight);
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    /// The state being faded to; all zero outside a transition.
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    bool isInTransition(int layer) const;

    /// Root motion of the last update, in world space.
    Vec3 deltaPosition() const { return deltaPosition_; }
    /// Turn of the last update, in world space (rootRotation = deltaRotation × old rotation).
    Quat deltaRotation() const { return deltaRotation_; }
    /// Where the last update's root motion takes the object (world).
    Vec3 rootPosition() const { return rootPosition_; }
    Quat rootRotation() const { return rootRotation_; }

    /// Content: "controller" names the controller file under the content root without
    /// ".json" ("anim/girl"); awake loads it unless code set a controller first.
    static void describe(TypeBuilder<Animator>& type);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    AnimatorParameterValue* parameter(int nameHash, AnimatorParameterType type,
                                      std::string_view label);
    const AnimatorParameterValue* parameter(int nameHash, AnimatorParameterType type,
                                            std::string_view label) const;
    /// The layer and state `hash` names, {-1, -1} when none; warns with `label`.
    std::pair<int, int> findState(int hash, int layer, std::string_view label) const;
    void playFound(int hash, int layer, float normalizedTime, std::string_view label);
    void crossFadeFound(int hash, float duration, int layer, float offset, float transitionTime,
                        std::string_view label);
    const AnimatorStateMachine& layerAt(int layer) const;
    AnimatorStateInfo stateInfo(const AnimatorStateMachine& layer,
                                const AnimatorStateMachine::Slot& slot) const;
    void samplePlayback(const AnimatorStateMachine& layer, BoneBindings::Pose& out);
    void applyPose();
    void moveRoot(const RootMotion& motion);

    std::string controllerName_;
    std::shared_ptr<const AnimatorController> controller_;
    BoneBindings bindings_;
    std::vector<AnimatorParameterValue> parameters_;
    std::vector<AnimatorStateMachine> layers_;
    std::vector<float> layerWeights_;
    BoneBindings::Pose pose_, layerPose_, nextPose_;
    float speed_ = 1;
    bool applyRootMotion_ = false;
    Vec3 deltaPosition_{0};
    Quat deltaRotation_{1, 0, 0, 0};
    Vec3 rootPosition_{0};
    Quat rootRotation_{1, 0, 0, 0};
};

}  // namespace engine
