#pragma once
// Lays out the children of its object in a column, top to bottom (see LayoutGroup).

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace engine
