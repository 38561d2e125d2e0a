/*
 * Registers each object in the shared table and retires its slot on deletion, reusing freed
 * indices first.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
    detail::ObjectTable& t = detail::objectTable;
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    detail::ObjectTable& t = detail::objectTable;
    detail::ObjectSlot& slot = t.slots[id_.index];
    slot.object = nullptr;
    // An old id {5, 1} no longer matches a slot at generation 2, even after index 5 is reused.
    ++slot.generation;
    t.freeSlots.push_back(id_.index);
    --t.live;
}

int Object::liveCount() {
    return detail::objectTable.live;
}

}  // namespace engine
