#pragma once
// The World's index of live enabled components by type (those whose onEnable ran and whose
// onDisable has not yet): the answer to World::findObjectOfType and findObjectsOfType without
// walking the scene. Owned by the World, which reports every enable and disable; main thread.
//
// A type gets its list the first time it is asked for (from the list of every live component,
// so inactive objects cost nothing); from then on the list follows each enable and disable. A
// list is put back in scene order (depth first, components in their object's order) when it
// is read after an addition or a move.

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    using InstanceTest = bool (*)(const Component&);

    ComponentIndex();
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    /// A small number per C++ type, the same in every World (the slot of its list).
    template <class T>
    static int slotOf() {
        static const int slot = nextSlot_++;
        return slot;
    }

    /// The live enabled components `isInstance` accepts, kept under `slot`, in scene order.
    /// Valid until the next change to the World.
    const std::vector<Component*>& members(int slot, InstanceTest isInstance);

    /// `component` became live and enabled (onEnable is about to run).
    void add(Component& component);
    /// `component` stopped being live and enabled.
    void remove(Component& component);
    /// An object moved among its siblings or to another parent: lists may be out of order.
    void markMoved() { ++moves_; }

private:
    struct List {
        InstanceTest isInstance = nullptr;
        std::vector<Component*> members;
        bool ordered = true;
        uint64_t orderedAtMoves = 0;
    };
    // The lists that a concrete class's components belong to, found by testing one of them
    // against each list made so far.
    struct ClassEntry {
        std::vector<int> lists;
        size_t checkedLists = 0;
    };

    ClassEntry& entryOf(Component& component);
    void fill(int slot);
    void putInSceneOrder(List& list);

    static inline int nextSlot_ = 0;

    std::vector<std::unique_ptr<List>> lists_;  // by slot; null until first asked for
    std::vector<int> madeSlots_;                // slots with a list, in the order made
    std::vector<Component*> live_;              // every live enabled component, in no order
    std::vector<ClassEntry> classes_;
    std::unordered_map<const std::type_info*, int> classOfType_;
    uint64_t moves_ = 0;
};

}  // namespace engine
