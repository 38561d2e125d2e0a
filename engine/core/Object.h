#pragma once
// Base of everything a Ref can point at (scene objects and components). Each object holds a
// generation-checked id in one process-wide table; the id reads as missing once the object
// is deleted. Main thread only.

#include <cstdint>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNull() const { return index == 0; }
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    /// The live object with this id, or nullptr once it has been deleted.
    static Object* find(ObjectId id);
    /// Number of live objects (tests use it to check that nothing leaks).
    static int liveCount();

private:
    ObjectId id_;
};

}  // namespace engine
