/*
 * Maps layer names to indexes and bit masks through a fixed array, where an empty string marks an
 * unnamed slot. Lookups scan from 0, so the lowest index wins if two layers share a name.
 */
#include "engine/core/LayerTable.h"

namespace engine {

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    names_[8] = "Obstacle";
    names_[9] = "Character";
    names_[10] = "InvisibleToCharacter";
    names_[11] = "BouncyObstacle";
    names_[12] = "InvisibleToCar";
}

int LayerTable::indexOf(std::string_view name) const {
    for (int i = 0; i < kCount; ++i) {
        // Skipping unnamed slots makes a search for an empty name return -1.
        if (!names_[i].empty() && names_[i] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& LayerTable::nameOf(int index) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return index >= 0 && index < kCount ? names_[index] : none;
}

void LayerTable::setName(int index, std::string name) {
    if (index >= 0 && index < kCount) {
        names_[index] = std::move(name);
    }
}

uint32_t LayerTable::mask(std::initializer_list<std::string_view> names) const {
    uint32_t result = 0;
    for (std::string_view name : names) {
        int index = indexOf(name);
        if (index >= 0) {
            // "Water" and "UI" give bits 4 and 5, a mask of 48. The unsigned 1 keeps the shift
            // valid for layer 31.
            result |= 1u << index;
        }
    }
    return result;
}

}  // namespace engine
