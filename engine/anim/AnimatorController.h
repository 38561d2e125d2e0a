#pragma once
// The state-machine asset an Animator plays: parameters, and layers of states (each with a
// clip and a speed) joined by transitions on parameter conditions. Built by AnimationLoader
// from a JSON file (the format is described there) and shared, immutable, by its animators.

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// "float", "int", "bool" or "trigger", for messages.
const char* nameOf(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// The starting value (ints and bools held as a float: 0 is false).
    float defaultValue = 0;
};

/// If: a bool is true or a trigger is set; IfNot: a bool is false; the others compare a
/// float or int parameter with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    /// With an exit time the transition also waits for the source's normalised time to
    /// reach `exitTime` (each loop when the source loops and exitTime < 1).
    bool hasExitTime = false;
    float exitTime = 1;
    /// Seconds, or with !fixedDuration a fraction of the source state's length.
    float duration = 0.25f;
    bool fixedDuration = true;
    /// Normalised time the destination starts at.
    float offset = 0;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;                       // hash of "<layer name>.<state name>"
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state poses nothing
    float speed = 1;
    /// A float parameter multiplying `speed`, or -1.
    int speedParameter = -1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    /// Weight of an upper layer over the ones below (the base layer always counts fully).
    float defaultWeight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    /// Transitions checked from every state, before the current state's own.
    std::vector<AnimatorTransition> anyStateTransitions;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::string& sourceFile() const { return sourceFile_; }
    void setSourceFile(std::string file) { sourceFile_ = std::move(file); }

    void addParameter(AnimatorParameter parameter) { parameters_.push_back(std::move(parameter)); }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    /// Index of the parameter whose name hashes to `nameHash`, or -1.
    int findParameter(int nameHash) const;

    void addLayer(AnimatorControllerLayer layer) { layers_.push_back(std::move(layer)); }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    /// Index in `layer` of the state whose full-path or short-name hash is `hash`, or -1.
    int findState(int layer, int hash) const;

    /// Every clip its states play, each once, in the order states name them.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

private:
    std::string name_;
    std::string sourceFile_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
