/*
 * Looks things up in a controller by linear search: parameters and states by hash, clips by
 * pointer. A search by hash returns the first match as an index into the vector it walked, or -1.
 * Nothing here changes the controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

const char* nameOf(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "";
}

int AnimatorController::findParameter(int nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::findState(int layer, int hash) const {
    // A layer out of range, negative ones included, throws std::out_of_range; only an unknown hash
    // gives -1.
    const std::vector<AnimatorState>& states = layers_.at(static_cast<size_t>(layer)).states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].fullPathHash == hash || states[i].nameHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const AnimatorControllerLayer& layer : layers_) {
        for (const AnimatorState& state : layer.states) {
            // Pointers are compared, not contents, so two separate clip objects with equal keys
            // both stay in the list.
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
                clips.push_back(state.clip);
            }
        }
    }
    return clips;
}

}  // namespace engine
