/*
 * Holds a character's bones, effectors and limb chains and checks that the bones can be solved.
 * One static table drives name binding, validation, the ordered bone array and reflection, so they
 * agree on order and names. Effectors and chains are created with the body and looked up by enum
 * value. Enabling registers the body with the IkSystem, whose solver runs checkBones() before it
 * moves a bone.
 */
#include "engine/ik/IkBody.h"

#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkSystem.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

using BoneMember = Ref<Transform> IkBody::*;

// One row per bone. Pointers to members let a single loop read or fill the fields of whatever body
// it is given.
struct BoneSlot {
    BoneMember member;
    const char* field;
    const char* conventionalName;
    BoneMember above;  // the bone it must lie below, nullptr for the pelvis
};

// In the solver's order; IkBody::bones() follows it.
constexpr BoneSlot kBoneSlots[IkBody::kBoneCount] = {
    {&IkBody::pelvis, "pelvis", "Hips", nullptr},
    {&IkBody::spine, "spine", "Spine", &IkBody::pelvis},
    {&IkBody::chest, "chest", "Chest", &IkBody::spine},
    {&IkBody::neck, "neck", "Neck", &IkBody::chest},
    {&IkBody::head, "head", "Head", &IkBody::neck},
    {&IkBody::leftShoulder, "leftShoulder", "LeftShoulder", &IkBody::chest},
    {&IkBody::leftUpperArm, "leftUpperArm", "LeftUpperArm", &IkBody::leftShoulder},
    {&IkBody::leftForearm, "leftForearm", "LeftForearm", &IkBody::leftUpperArm},
    {&IkBody::leftHand, "leftHand", "LeftHand", &IkBody::leftForearm},
    {&IkBody::rightShoulder, "rightShoulder", "RightShoulder", &IkBody::chest},
    {&IkBody::rightUpperArm, "rightUpperArm", "RightUpperArm", &IkBody::rightShoulder},
    {&IkBody::rightForearm, "rightForearm", "RightForearm", &IkBody::rightUpperArm},
    {&IkBody::rightHand, "rightHand", "RightHand", &IkBody::rightForearm},
    {&IkBody::leftThigh, "leftThigh", "LeftThigh", &IkBody::pelvis},
    {&IkBody::leftCalf, "leftCalf", "LeftCalf", &IkBody::leftThigh},
    {&IkBody::leftFoot, "leftFoot", "LeftFoot", &IkBody::leftCalf},
    {&IkBody::rightThigh, "rightThigh", "RightThigh", &IkBody::pelvis},
    {&IkBody::rightCalf, "rightCalf", "RightCalf", &IkBody::rightThigh},
    {&IkBody::rightFoot, "rightFoot", "RightFoot", &IkBody::rightCalf},
};

// Finds the row by comparing member pointers, so checkBones() can name the upper bone in its
// message.
const char* fieldOf(BoneMember member) {
    for (const BoneSlot& slot : kBoneSlots) {
        if (slot.member == member) {
            return slot.field;
        }
    }
    return "";
}

// A value outside the enum throws here instead of indexing past the array. A negative one becomes
// huge as size_t, so one comparison catches both ends.
size_t indexOf(EffectorType type) {
    auto index = static_cast<size_t>(type);
    if (index >= kEffectorTypeCount) {
        throw std::out_of_range("IkBody: no effector of type " + std::to_string(index));
    }
    return index;
}

}  // namespace

IkBody::IkBody() {
    for (int i = 0; i < kEffectorTypeCount; ++i) {
        // The slot number is the enum value, which effector() relies on. The effector keeps a
        // reference to this body and goes through it in bone().
        effectors_[i] = std::make_unique<IkEffector>(*this, static_cast<EffectorType>(i));
    }
    for (int i = 0; i < kIkChainTypeCount; ++i) {
        chains_[i] = std::make_unique<IkChain>(static_cast<IkChainType>(i));
    }
}

IkBody::~IkBody() = default;

IkEffector& IkBody::effector(EffectorType type) {
    return *effectors_[indexOf(type)];
}

const IkEffector& IkBody::effector(EffectorType type) const {
    return *effectors_[indexOf(type)];
}

IkChain& IkBody::chain(IkChainType type) {
    auto index = static_cast<size_t>(type);
    if (index >= kIkChainTypeCount) {
        throw std::out_of_range("IkBody: no chain of type " + std::to_string(index));
    }
    return *chains_[index];
}

const IkChain& IkBody::chain(IkChainType type) const {
    // The non-const overload only reads chains_, so the cast lets both share one range check
    // without modifying a const body.
    return const_cast<IkBody*>(this)->chain(type);
}

IkChain* IkBody::chainOf(EffectorType type) {
    switch (type) {
        case EffectorType::LeftShoulder:
        case EffectorType::LeftHand:
            return &chain(IkChainType::LeftArm);
        case EffectorType::RightShoulder:
        case EffectorType::RightHand:
            return &chain(IkChainType::RightArm);
        case EffectorType::LeftThigh:
        case EffectorType::LeftFoot:
            return &chain(IkChainType::LeftLeg);
        case EffectorType::RightThigh:
        case EffectorType::RightFoot:
            return &chain(IkChainType::RightLeg);
        case EffectorType::Body:
            return nullptr;
    }
    // Reached only by a value that matches no case above, such as one cast from an integer.
    throw std::out_of_range("IkBody: no effector of type " +
                            std::to_string(static_cast<int>(type)));
}

Transform* IkBody::boneOf(EffectorType type) const {
    switch (type) {
        case EffectorType::Body:
            return pelvis.get();
        case EffectorType::LeftShoulder:
            // The field leftShoulder is the clavicle. The shoulder effector places the top joint
            // of the arm, so it maps to the upper arm.
            return leftUpperArm.get();
        case EffectorType::RightShoulder:
            return rightUpperArm.get();
        case EffectorType::LeftThigh:
            return leftThigh.get();
        case EffectorType::RightThigh:
            return rightThigh.get();
        case EffectorType::LeftHand:
            return leftHand.get();
        case EffectorType::RightHand:
            return rightHand.get();
        case EffectorType::LeftFoot:
            return leftFoot.get();
        case EffectorType::RightFoot:
            return rightFoot.get();
    }
    throw std::out_of_range("IkBody: no effector of type " +
                            std::to_string(static_cast<int>(type)));
}

bool IkBody::bindBones(Transform& root) {
    bool complete = true;
    for (const BoneSlot& slot : kBoneSlots) {
        Transform* found = HumanoidSkeleton::findBone(root, slot.conventionalName);
        // Assigned even when nothing was found, so binding again to another root leaves no bone
        // from the old one.
        this->*slot.member = found;
        if (!found) {
            complete = false;
            Log::warning(fmt::format("IkBody on \"{}\": no bone named \"{}\" below \"{}\"", name(),
                                     slot.conventionalName, root.name()));
        }
    }
    return complete;
}

std::string IkBody::checkBones() const {
    // Rows list the upper bone before the lower one, so the break nearest the pelvis in a chain is
    // reported first: with leftForearm and leftHand both unbound, the text names leftForearm.
    for (const BoneSlot& slot : kBoneSlots) {
        Transform* bone = (this->*slot.member).get();
        if (!bone) {
            return fmt::format("bone \"{}\" is missing", slot.field);
        }
        if (!slot.above) {
            continue;
        }
        Transform* above = (this->*slot.above).get();
        // Equality has its own test, so one transform bound to two linked slots is refused.
        if (above && (bone == above || !bone->isChildOf(*above))) {
            return fmt::format("bone \"{}\" is not below \"{}\"", slot.field, fieldOf(slot.above));
        }
    }
    return {};
}

std::array<Transform*, IkBody::kBoneCount> IkBody::bones() const {
    std::array<Transform*, kBoneCount> result{};
    for (int i = 0; i < kBoneCount; ++i) {
        // Index i is table row i: 0 is the pelvis, 7 the left forearm, 18 the right foot.
        // Reordering the table changes what each index means to users of the array.
        result[i] = (this->*kBoneSlots[i].member).get();
    }
    return result;
}

void IkBody::describe(TypeBuilder<IkBody>& type) {
    for (const BoneSlot& slot : kBoneSlots) {
        type.field(slot.field, slot.member);
    }
    type.field("positionWeight", &IkBody::positionWeight)
        .field("maintainHeadRotationWeight", &IkBody::maintainHeadRotationWeight);
}

void IkBody::onEnable() {
    world().service<IkSystem>().add(*this);
}

void IkBody::onDisable() {
    // Without a system there is no list to leave, hence the null test.
    if (auto* system = world().findService<IkSystem>()) {
        system->remove(*this);
    }
}

}  // namespace engine
