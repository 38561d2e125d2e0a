#pragma once
// Base of everything a Ref can point at (scene objects and components). Each object holds a
// generation-checked id in one process-wide table; the id reads as missing once the object
// is deleted. Main thread only.

#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNull() const { return index == 0; }
    bool operator==(const ObjectId&) const = default;
};

class Object;

namespace detail {

// The process-wide table behind ObjectId: a slot per id, its generation bumped on delete.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectTable {
    std::vector<ObjectSlot> slots{ObjectSlot{}};  // index 0 is the null id
    std::vector<uint32_t> freeSlots;
    int live = 0;
};
inline ObjectTable objectTable;

}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    /// The live object with this id, or nullptr once it has been deleted.
    static Object* find(ObjectId id) {
        const detail::ObjectTable& table = detail::objectTable;
        if (id.index == 0 || id.index >= table.slots.size()) {
            return nullptr;
        }
        const detail::ObjectSlot& slot = table.slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    /// Number of live objects (tests use it to check that nothing leaks).
    static int liveCount();

private:
    ObjectId id_;
};

}  // namespace engine
