#pragma once
// An item unlocked by completing a level of a list; the list fills in where it unlocks and
// over how many levels the completion screen counts towards it. Lives on a level template.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class UnlockableItemModel : public engine::Component {
public:
    /// Zero-based position in the list of the level that unlocks the item.
    int levelIndexAtWhichItsUnlocked = 0;
    int numberOfStepsToUnlock = 0;

    static void describe(engine::TypeBuilder<UnlockableItemModel>& type) {
        type.field("levelIndexAtWhichItsUnlocked",
                   &UnlockableItemModel::levelIndexAtWhichItsUnlocked)
            .field("numberOfStepsToUnlock", &UnlockableItemModel::numberOfStepsToUnlock);
    }
};

}  // namespace posegame
