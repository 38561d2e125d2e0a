/*
 * Keeps one array of all live components and, for each type asked for, a list of the live ones
 * that match. Each concrete class remembers which lists it belongs to, so adding and removing
 * touch only those lists. Additions and moves merely make a list's order stale; the sort waits
 * until the list is read. Lists hold plain pointers, so a component has to be removed before it
 * dies.
 */
#include "engine/core/ComponentIndex.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

ComponentIndex::ComponentIndex() = default;
ComponentIndex::~ComponentIndex() = default;

const std::vector<Component*>& ComponentIndex::members(int slot, InstanceTest isInstance) {
    // Slot numbers are shared by all indexes in the process, so a slot may lie well past the end
    // of this one's array.
    if (static_cast<size_t>(slot) >= lists_.size()) {
        lists_.resize(slot + 1);
    }
    if (!lists_[slot]) {
        lists_[slot] = std::make_unique<List>();
        lists_[slot]->isInstance = isInstance;
        // Must come before fill, which finds members through entryOf, and entryOf tests only the
        // slots recorded here.
        madeSlots_.push_back(slot);
        fill(slot);
    }
    List& list = *lists_[slot];
    // Fewer than two members are in order by themselves. The move count covers the whole index, so
    // one move anywhere makes every longer list sort again at its next read.
    if (list.members.size() > 1 && (!list.ordered || list.orderedAtMoves != moves_)) {
        putInSceneOrder(list);
    }
    list.ordered = true;
    list.orderedAtMoves = moves_;
    return list.members;
}

ComponentIndex::ClassEntry& ComponentIndex::entryOf(Component& component) {
    if (component.indexClass_ < 0) {
        // The candidate number is the size of classes_ before the new entry is appended, so it is
        // that entry's position.
        auto [it, inserted] =
            classOfType_.try_emplace(&typeid(component), static_cast<int>(classes_.size()));
        if (inserted) {
            classes_.emplace_back();
        }
        component.indexClass_ = it->second;
    }
    ClassEntry& entry = classes_[component.indexClass_];
    // Tests only the lists made since this class was last looked at: with three lists made and
    // checkedLists at 1, the second and third are tested. The result holds for the whole class, so
    // isInstance must depend on the type alone.
    for (; entry.checkedLists < madeSlots_.size(); ++entry.checkedLists) {
        int slot = madeSlots_[entry.checkedLists];
        if (lists_[slot]->isInstance(component)) {
            entry.lists.push_back(slot);
        }
    }
    return entry;
}

void ComponentIndex::add(Component& component) {
    component.liveSlot_ = static_cast<int32_t>(live_.size());
    live_.push_back(&component);
    for (int slot : entryOf(component).lists) {
        List& list = *lists_[slot];
        // A first member is in order by itself; a later one goes to the end, wherever it stands in
        // the scene, so the list needs sorting.
        list.ordered = list.members.empty();
        list.members.push_back(&component);
    }
}

void ComponentIndex::remove(Component& component) {
    // Makes removing a component that is not live, or removing it twice, harmless.
    if (component.liveSlot_ < 0) {
        return;
    }
    // Fills the gap with the last entry, so live_ needs no shifting; its order carries no meaning.
    Component* last = live_.back();
    live_[component.liveSlot_] = last;
    last->liveSlot_ = component.liveSlot_;
    live_.pop_back();
    // Cleared after the swap because the component may itself be the last entry, and the slot is
    // still read above.
    component.liveSlot_ = -1;
    // A live component's entry already knows every list (add and fill brought it up to date),
    // so this works from a destructor too, where the dynamic type is no longer the class's.
    for (int slot : classes_[component.indexClass_].lists) {
        auto& members = lists_[slot]->members;
        auto it = std::find(members.begin(), members.end(), &component);
        if (it != members.end()) {
            // Erasing keeps the others in sequence, so a sorted list stays sorted.
            members.erase(it);
        }
    }
}

void ComponentIndex::fill(int slot) {
    List& list = *lists_[slot];
    for (Component* component : live_) {
        // entryOf also brings each live class up to date with the new list, which remove relies
        // on.
        const auto& lists = entryOf(*component).lists;
        if (std::find(lists.begin(), lists.end(), slot) != lists.end()) {
            list.members.push_back(component);
        }
    }
    list.ordered = list.members.size() < 2;
}

void ComponentIndex::putInSceneOrder(List& list) {
    // Each member's place as the positions on its path from the scene root, then its place
    // among its object's components, counted from INT_MIN so that an object's components come
    // before its children.
    std::vector<std::pair<std::vector<int>, Component*>> placed;
    placed.reserve(list.members.size());
    for (Component* component : list.members) {
        std::vector<int> path;
        const SceneObject& owner = component->sceneObject();
        const auto& components = owner.components();
        auto own = std::find_if(components.begin(), components.end(),
                                [&](const auto& c) { return c.get() == component; });
        // For an object at path 0, 2 the second component gets 0, 2, INT_MIN + 1, and the first
        // component of its first child gets 0, 2, 0, INT_MIN, which sorts after it.
        path.push_back(std::numeric_limits<int>::min() +
                       static_cast<int>(own - components.begin()));
        for (const SceneObject* object = &owner; object; object = object->parent()) {
            path.push_back(object->transform().siblingIndex());
        }
        // The path was gathered from the component upwards, but comparison has to start at the
        // root.
        std::reverse(path.begin(), path.end());
        placed.emplace_back(std::move(path), component);
    }
    std::sort(placed.begin(), placed.end());
    for (size_t i = 0; i < placed.size(); ++i) {
        list.members[i] = placed[i].second;
    }
}

}  // namespace engine
