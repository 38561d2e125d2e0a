#pragma once
// Helpers for the registries of components that engine services keep (animators, IK bodies,
// cameras...): a list of Refs in which each component appears once.

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Appends `item` unless the list holds it already.
template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.emplace_back(&item);
    }
}

/// Removes `item`; also works while `item` is being destroyed.
template <class T>
void removeFrom(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&item](const Ref<T>& ref) { return ref.id() == item.id(); });
}

}  // namespace engine
