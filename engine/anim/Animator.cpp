/*
 * Turns an AnimatorController into bone poses and root motion. Setting a controller builds the
 * bindings, the parameter values, one state machine per layer and the layer weights, which are
 * then used by matching index. An update advances the state machines, blends their samples from
 * the base layer upwards, applies the result to the bones and last moves the object or lets
 * listeners do so. Name-based calls hash the name and share one lookup path with the hash-based
 * calls. Without a controller, update does nothing and lookups only warn.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

namespace engine {

namespace {

std::string quoted(std::string_view name) {
    return fmt::format("'{}'", name);
}
std::string hashLabel(int hash) {
    return fmt::format("with hash {}", hash);
}

}  // namespace

int Animator::stringToHash(std::string_view text) {
    // 32-bit FNV-1a: stable across runs and platforms, so hashes may be stored in content.
    uint32_t hash = 2166136261u;
    for (char c : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Large values wrap to negative ints: empty text keeps the starting value 2166136261 and
    // returns -2128831035.
    return static_cast<int>(hash);
}

// Binding goes into a local first because it may throw; members change only after it has
// succeeded. A null controller skips the binding and leaves empty bindings, parameters and layers.
void Animator::setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    BoneBindings bindings;
    if (controller) {
        bindings.bind(transform(), controller->animationClips());
    }
    controller_ = std::move(controller);
    bindings_ = std::move(bindings);
    parameters_.clear();
    layers_.clear();
    layerWeights_.clear();
    if (controller_) {
        for (const AnimatorParameter& p : controller_->parameters()) {
            // One default fills all three forms, and the parameter's type decides which is used:
            // 2.5 is stored as 2.5, 2 and true. The order follows controller_->parameters(), since
            // lookups use the controller's index here.
            parameters_.push_back(
                {p.defaultValue, static_cast<int>(p.defaultValue), p.defaultValue != 0});
        }
        for (size_t i = 0; i < controller_->layers().size(); ++i) {
            layers_.emplace_back(*controller_, static_cast<int>(i));
            // The base layer starts at full weight whatever its defaultWeight says.
            layerWeights_.push_back(i == 0 ? 1.0f : controller_->layers()[i].defaultWeight);
        }
    }
    deltaPosition_ = Vec3(0);
    deltaRotation_ = math::kIdentity;
}

// Playing states, parameter values and layer weights are kept, unlike in
// setRuntimeAnimatorController, which starts them afresh.
void Animator::rebind() {
    if (controller_) {
        bindings_.bind(transform(), controller_->animationClips());
    }
}

AnimatorParameterValue* Animator::parameter(int nameHash, AnimatorParameterType type,
                                            std::string_view label) {
    // The const reference selects the const overload; calling through this would recurse. Casting
    // the const away is legal because this object is not const here.
    const Animator& self = *this;
    return const_cast<AnimatorParameterValue*>(self.parameter(nameHash, type, label));
}

// Finds the value slot for a hash, or warns and returns nullptr. The type must match exactly, so
// an Int parameter asked for as Float counts as missing. The label serves only the warning text.
const AnimatorParameterValue* Animator::parameter(int nameHash, AnimatorParameterType type,
                                                  std::string_view label) const {
    if (!controller_) {
        Log::warning(
            fmt::format("Animator on '{}' has no controller (parameter {})", name(), label));
        return nullptr;
    }
    int index = controller_->findParameter(nameHash);
    if (index < 0 || controller_->parameters()[static_cast<size_t>(index)].type != type) {
        Log::warning(
            fmt::format("Animator on '{}': no {} parameter {}", name(), nameOf(type), label));
        return nullptr;
    }
    return &parameters_[static_cast<size_t>(index)];
}

void Animator::setFloat(const std::string& name, float value) {
    if (auto* p = parameter(stringToHash(name), AnimatorParameterType::Float, quoted(name))) {
        p->floatValue = value;
    }
}

void Animator::setFloat(int nameHash, float value) {
    if (auto* p = parameter(nameHash, AnimatorParameterType::Float, hashLabel(nameHash))) {
        p->floatValue = value;
    }
}

float Animator::getFloat(const std::string& name) const {
    const auto* p = parameter(stringToHash(name), AnimatorParameterType::Float, quoted(name));
    return p ? p->floatValue : 0.0f;
}

float Animator::getFloat(int nameHash) const {
    const auto* p = parameter(nameHash, AnimatorParameterType::Float, hashLabel(nameHash));
    return p ? p->floatValue : 0.0f;
}

void Animator::setInteger(const std::string& name, int value) {
    if (auto* p = parameter(stringToHash(name), AnimatorParameterType::Int, quoted(name))) {
        p->intValue = value;
    }
}

void Animator::setInteger(int nameHash, int value) {
    if (auto* p = parameter(nameHash, AnimatorParameterType::Int, hashLabel(nameHash))) {
        p->intValue = value;
    }
}

int Animator::getInteger(const std::string& name) const {
    const auto* p = parameter(stringToHash(name), AnimatorParameterType::Int, quoted(name));
    return p ? p->intValue : 0;
}

int Animator::getInteger(int nameHash) const {
    const auto* p = parameter(nameHash, AnimatorParameterType::Int, hashLabel(nameHash));
    return p ? p->intValue : 0;
}

void Animator::setBool(const std::string& name, bool value) {
    // Bools and triggers share boolValue, but the type check keeps them apart: setBool on a
    // trigger warns and changes nothing.
    if (auto* p = parameter(stringToHash(name), AnimatorParameterType::Bool, quoted(name))) {
        p->boolValue = value;
    }
}

void Animator::setBool(int nameHash, bool value) {
    if (auto* p = parameter(nameHash, AnimatorParameterType::Bool, hashLabel(nameHash))) {
        p->boolValue = value;
    }
}

bool Animator::getBool(const std::string& name) const {
    const auto* p = parameter(stringToHash(name), AnimatorParameterType::Bool, quoted(name));
    return p && p->boolValue;
}

bool Animator::getBool(int nameHash) const {
    const auto* p = parameter(nameHash, AnimatorParameterType::Bool, hashLabel(nameHash));
    return p && p->boolValue;
}

void Animator::setTrigger(const std::string& name) {
    if (auto* p = parameter(stringToHash(name), AnimatorParameterType::Trigger, quoted(name))) {
        p->boolValue = true;
    }
}

void Animator::setTrigger(int nameHash) {
    if (auto* p = parameter(nameHash, AnimatorParameterType::Trigger, hashLabel(nameHash))) {
        p->boolValue = true;
    }
}

void Animator::resetTrigger(const std::string& name) {
    if (auto* p = parameter(stringToHash(name), AnimatorParameterType::Trigger, quoted(name))) {
        p->boolValue = false;
    }
}

void Animator::resetTrigger(int nameHash) {
    if (auto* p = parameter(nameHash, AnimatorParameterType::Trigger, hashLabel(nameHash))) {
        p->boolValue = false;
    }
}

// A negative layer searches from the base layer up and the first match wins; a given layer is
// searched alone. With three layers, -1 gives the range 0 to 2 and 1 gives 1 to 1. The
// missing-controller test comes first, so in that case even a bad layer index only warns instead
// of throwing.
std::pair<int, int> Animator::findState(int hash, int layer, std::string_view label) const {
    if (!controller_) {
        Log::warning(fmt::format("Animator on '{}' has no controller (state {})", name(), label));
        return {-1, -1};
    }
    if (layer >= layerCount()) {
        throw std::out_of_range(fmt::format("Animator on '{}': no layer {}", name(), layer));
    }
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? layerCount() - 1 : layer;
    for (int i = first; i <= last; ++i) {
        int state = controller_->findState(i, hash);
        if (state >= 0) {
            return {i, state};
        }
    }
    Log::warning(fmt::format("Animator on '{}': no state {}", name(), label));
    return {-1, -1};
}

void Animator::playFound(int hash, int layer, float normalizedTime, std::string_view label) {
    auto [layerIndex, state] = findState(hash, layer, label);
    if (state >= 0) {
        // layerIndex is the layer where the state was found, which differs from the argument when
        // that was -1.
        layers_[static_cast<size_t>(layerIndex)].play(state, normalizedTime);
    }
}

void Animator::play(const std::string& state, int layer, float normalizedTime) {
    playFound(stringToHash(state), layer, normalizedTime, quoted(state));
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    playFound(stateHash, layer, normalizedTime, hashLabel(stateHash));
}

// Shared end of both crossFade overloads. When no state is found, the current playback goes on
// untouched.
void Animator::crossFadeFound(int hash, float duration, int layer, float offset,
                              float transitionTime, std::string_view label) {
    auto [layerIndex, state] = findState(hash, layer, label);
    if (state >= 0) {
        layers_[static_cast<size_t>(layerIndex)].crossFade(state, duration, offset, transitionTime);
    }
}

void Animator::crossFade(const std::string& state, float normalizedDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    crossFadeFound(stringToHash(state), normalizedDuration, layer, normalizedTimeOffset,
                   normalizedTransitionTime, quoted(state));
}

void Animator::crossFade(int stateHash, float normalizedDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    crossFadeFound(stateHash, normalizedDuration, layer, normalizedTimeOffset,
                   normalizedTransitionTime, hashLabel(stateHash));
}

void Animator::update(float deltaSeconds) {
    if (!controller_) {
        return;
    }
    float scaled = deltaSeconds * speed_;
    // Negative, NaN and infinite steps become 0. A step of 0.02 at speed 1.5 advances 0.03 s,
    // while at speed -1 it advances nothing, yet the pose is still applied.
    double seconds = std::isfinite(scaled) && scaled > 0 ? scaled : 0.0;
    RootMotion motion;
    for (size_t i = 0; i < layers_.size(); ++i) {
        // Layers of weight 0 advance too, so their playback has moved on by the time they are
        // faded in. Only the base layer's root motion is kept.
        RootMotion layerMotion = layers_[i].advance(seconds, parameters_);
        if (i == 0) {
            motion = layerMotion;
        }
    }
    // Bones are posed before the root moves, so a move listener finds this step's pose already
    // applied.
    applyPose();
    moveRoot(motion);
}

// Writes the layer's blended pose to out, starting from the rest pose so nothing from the previous
// step lingers. A layer with no state, or a state without a clip, leaves the rest pose. nextPose_
// is scratch space here, so out must be a different pose.
void Animator::samplePlayback(const AnimatorStateMachine& layer, BoneBindings::Pose& out) {
    out = bindings_.restPose();
    const AnimatorStateMachine::Slot& current = layer.current();
    if (current.state < 0) {
        return;
    }
    if (const auto& clip = layer.state(current.state).clip) {
        bindings_.sample(*clip, layer.clipTime(current), out);
    }
    if (!layer.inTransition()) {
        return;
    }
    // The destination also starts from rest, so a fade to a state without a clip blends towards
    // the rest pose.
    nextPose_ = bindings_.restPose();
    const AnimatorStateMachine::Slot& next = layer.next();
    if (const auto& clip = layer.state(next.state).clip) {
        bindings_.sample(*clip, layer.clipTime(next), nextPose_);
    }
    BoneBindings::mix(out, nextPose_, layer.transitionWeight());
}

void Animator::applyPose() {
    // With no bound bones there is nothing to pose, but update still goes on to moveRoot.
    if (bindings_.boneCount() == 0) {
        return;
    }
    // Index order matters: the base layer fills pose_, then the upper layers are laid over the
    // result so far. Those of weight 0 are not even sampled.
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (i == 0) {
            samplePlayback(layers_[i], pose_);
        } else if (layerWeights_[i] > 0) {
            samplePlayback(layers_[i], layerPose_);
            BoneBindings::overlay(pose_, layerPose_, layerWeights_[i]);
        }
    }
    bindings_.apply(pose_);
}

// Turns the step's local motion into a world target and stores target and deltas before listeners
// run, so they can read them from the animator. The values are stored even if nothing moves the
// object.
void Animator::moveRoot(const RootMotion& motion) {
    Transform& own = transform();
    Quat rotation = own.rotation();
    // The motion is relative to the object's facing: after a 90 degree turn about y, a step of (0,
    // 0, 1) moves it by (1, 0, 0).
    rootPosition_ = own.position() + rotation * motion.position;
    // Normalising keeps rounding errors from building up as the rotation is fed back step after
    // step.
    rootRotation_ = glm::normalize(rotation * motion.rotation);
    deltaPosition_ = rootPosition_ - own.position();
    // The inverse stands on the right to give a world-space turn, so that deltaRotation × old
    // rotation yields the new one.
    deltaRotation_ = glm::normalize(rootRotation_ * glm::inverse(rotation));
    bool handled = false;
    for (AnimatorMoveListener* listener : getComponents<AnimatorMoveListener>()) {
        // AnimatorMoveListener is not a Component itself, so the cast reaches the component side
        // of the same object to ask whether it is enabled.
        auto* component = dynamic_cast<Component*>(listener);
        if (component && component->isActiveAndEnabled()) {
            handled = true;
            listener->onAnimatorMove(*this);
        }
    }
    // A single enabled listener is enough to hold back the animator's own move, whatever
    // applyRootMotion_ says; disabled ones do not count.
    if (!handled && applyRootMotion_) {
        own.setPositionAndRotation(rootPosition_, rootRotation_);
    }
}

int Animator::getLayerIndex(std::string_view layerName) const {
    // Without a controller the layer count is 0, so the loop never touches the null controller_.
    for (int i = 0; i < layerCount(); ++i) {
        if (controller_->layers()[static_cast<size_t>(i)].name == layerName) {
            return i;
        }
    }
    return -1;
}

const AnimatorStateMachine& Animator::layerAt(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        throw std::out_of_range(fmt::format("Animator on '{}': no layer {}", name(), layer));
    }
    return layers_[static_cast<size_t>(layer)];
}

float Animator::getLayerWeight(int layer) const {
    // Called only for its range check, which throws before the weight is read.
    layerAt(layer);
    return layerWeights_[static_cast<size_t>(layer)];
}

void Animator::setLayerWeight(int layer, float weight) {
    layerAt(layer);
    // Setting the base layer's weight is ignored without a warning. For upper layers 1.5 is stored
    // as 1 and -0.2 as 0.
    if (layer > 0) {
        layerWeights_[static_cast<size_t>(layer)] = math::clamp01(weight);
    }
}

AnimatorStateInfo Animator::stateInfo(const AnimatorStateMachine& layer,
                                      const AnimatorStateMachine::Slot& slot) const {
    if (slot.state < 0) {
        return {};
    }
    const AnimatorState& state = layer.state(slot.state);
    // The values are positional and must follow the field order of AnimatorStateInfo; swapping the
    // two hashes would still compile. The reported speed comes from the state and the current
    // parameters, without the animator's own speed_.
    return {state.fullPathHash,
            state.nameHash,
            static_cast<float>(slot.time),
            layer.stateLength(slot.state),
            layer.stateSpeed(slot.state, parameters_),
            layer.stateLoops(slot.state)};
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    const AnimatorStateMachine& machine = layerAt(layer);
    return stateInfo(machine, machine.current());
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    const AnimatorStateMachine& machine = layerAt(layer);
    // The next slot is read only during a transition; outside one the result is all zero. Until
    // the fade ends, the state being left is still the current one.
    return machine.inTransition() ? stateInfo(machine, machine.next()) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
    return layerAt(layer).inTransition();
}

void Animator::describe(TypeBuilder<Animator>& type) {
    using TriggerCall = void (Animator::*)(const std::string&);
    type.field("controller", &Animator::controllerName_)
        .field("speed", &Animator::speed_)
        .field("applyRootMotion", &Animator::applyRootMotion_);
    // setTrigger and resetTrigger are overloaded, so the cast is needed to pick the versions
    // taking a name.
    type.method("setTrigger", static_cast<TriggerCall>(&Animator::setTrigger))
        .method("resetTrigger", static_cast<TriggerCall>(&Animator::resetTrigger));
}

void Animator::awake() {
    // A controller set earlier by code wins over the name from content. Loading goes through the
    // system's cache, so animators with the same name share one controller.
    if (!controller_ && !controllerName_.empty()) {
        setRuntimeAnimatorController(
            world().service<AnimationSystem>().loadController(controllerName_));
    }
}

void Animator::onEnable() {
    world().service<AnimationSystem>().add(*this);
}

void Animator::onDisable() {
    // findService may give null, unlike the service call in onEnable; with no system left there is
    // no list to leave.
    if (auto* system = world().findService<AnimationSystem>()) {
        system->remove(*this);
    }
}

}  // namespace engine
