#pragma once
// A character's ragdoll controller: simulated muscles (PuppetMuscle) for the bones of its
// skeleton, blended with the animation. Lives on the character, at or above its bones; runs
// in fixedUpdate and, through the PuppetSystem, after the IK solve. Main thread.
//
// Modes: Active - the muscles simulate; pins pull each body's centre towards its bone's
// animated place (pinWeight × the muscle's own pin weight) and muscles turn each joint towards
// the animated one (muscleWeight, muscleSpring). Kinematic - the muscles follow the animated
// pose as kinematic bodies. Disabled - nothing is simulated; pure animation. A written `mode`
// takes effect in the next Puppets phase: a switch to Active blends the mapping in over
// kModeBlendSeconds, a switch away from Active keeps simulating while it blends out. Disabling
// the component counts as Disabled. States: Alive as above; Dead - pins and muscles off, a
// limp ragdoll; Frozen - the bodies stop where they are (kinematic) and are shown so.
//
// The animated pose and the IK kit: in FramePhase::Puppets the puppet reads each muscle's bone
// as the animated pose (what animation and IK left), then writes the bones blended towards the
// muscles by mappingWeight. In the next frame's FramePhase::Animate (before the IK solve; the
// animators may run before or after) it puts back the animated local values wherever a bone
// still holds exactly what it wrote; a value something else wrote is kept. So the IK kit,
// which takes changed bone values for new animation, never sees the ragdoll's pose as
// animation, while lateUpdate, rendering, the end of the frame and the next update see the
// mapped pose. Disabling the puppet puts the bones back at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/puppet/PuppetDrive.h"
#include "engine/puppet/PuppetMuscle.h"
#include "engine/puppet/PuppetStartupRule.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>
#include <vector>

namespace engine {

class PuppetBehaviour;

class Puppet final : public Behaviour {
public:
    enum class Mode : uint8_t { Active = 0, Kinematic = 1, Disabled = 2 };
    enum class State : uint8_t { Alive = 0, Dead = 1, Frozen = 2 };

    /// Seconds over which a mode switch blends the mapping in or out.
    static constexpr float kModeBlendSeconds = 0.1f;

    /// The skeleton's root, below which the humanoid bones are looked up; empty: this object.
    Ref<Transform> root;
    /// The bones to build muscles for, the root bone first and each below an earlier one.
    /// Empty: the humanoid's eleven found by name below `root` (see PuppetRig).
    std::vector<Ref<Transform>> bones;
    Mode mode = Mode::Active;
    State state = State::Alive;
    /// 0..1 (clamped): 0 shows the animated pose, 1 the muscles.
    float mappingWeight = 1;
    /// 0..1 (clamped): how hard every muscle is pinned to its bone's animated place.
    float pinWeight = 1;
    /// 0..1 (clamped): how hard the muscles turn their joints towards the animated pose.
    float muscleWeight = 1;
    /// Stiffness of the muscles in 1/s² per radian of error, critically damped; 0: none.
    float muscleSpring = 100;
    /// The start-up rule to run at the beginning of start; may be empty.
    Ref<PuppetStartupRule> initConfig;

    /// The muscles, in bone order (parents before children). Built on first use once the
    /// puppet is on an active object of a World (at the latest in its start); empty before.
    std::vector<PuppetMuscle>& muscles();
    /// 0..1: how far the current mode shows the muscles (the mode blend).
    float modeBlend() const { return blend_; }
    /// Whether the muscles are dynamic bodies now (Active, or still blending out of it).
    bool isSimulating() const;

    /// A PuppetBehaviour adds itself while enabled; its pin and muscle factors then apply.
    void addBehaviour(PuppetBehaviour& behaviour);
    void removeBehaviour(PuppetBehaviour& behaviour);

    static void describe(TypeBuilder<Puppet>& type);

protected:
    void start() override;
    void fixedUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PuppetSystem;

    /// FramePhase::Puppets: mode switches, reading the animated pose, mapping.
    void updatePose(float deltaSeconds);
    /// FramePhase::Animate (and on disable): the animated values back under the mapping.
    void restorePose();

    bool ensureMuscles();
    void captureTargets();
    void advanceMode(float deltaSeconds);
    void bringUpMuscles();
    void applyKinematic();
    void followTargets();
    void mapBones(float weight);
    PuppetDrive::Weights driveWeights() const;

    std::vector<PuppetMuscle> muscles_;
    Ref<SceneObject> container_;
    std::vector<Ref<PuppetBehaviour>> behaviours_;
    PuppetDrive drive_;
    bool built_ = false;
    Mode bodies_ = Mode::Disabled;  // what the muscles do now
    bool kinematic_ = false;        // the flag the bodies carry now
    float blend_ = 0;
};

}  // namespace engine
