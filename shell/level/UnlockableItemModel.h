#pragma once
// An item unlocked by completing a level of a list: its id and shown name, the reward scene
// shown when it unlocks and an own progress-circle template (both optional); the list fills in
// where it unlocks and over how many levels the completion screen counts towards it. Lives on
// a level template.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class UnlockableItemModel : public engine::Component {
public:
    std::string itemId;
    std::string itemDisplayName;
    /// Zero-based position in the list of the level that unlocks the item.
    int levelIndexAtWhichItsUnlocked = 0;
    int numberOfStepsToUnlock = 0;
    /// The reward scene shown when the item unlocks, or none.
    engine::Ref<engine::SceneObject> itemPrefab;
    /// A progress circle of the item's own, or none for the panel's.
    engine::Ref<engine::SceneObject> optionalProgressionCirclePrefab;

    static void describe(engine::TypeBuilder<UnlockableItemModel>& type) {
        using U = UnlockableItemModel;
        type.field("itemId", &U::itemId)
            .field("itemDisplayName", &U::itemDisplayName)
            .field("levelIndexAtWhichItsUnlocked", &U::levelIndexAtWhichItsUnlocked)
            .field("numberOfStepsToUnlock", &U::numberOfStepsToUnlock)
            .field("itemPrefab", &U::itemPrefab)
            .field("optionalProgressionCirclePrefab", &U::optionalProgressionCirclePrefab);
    }
};

}  // namespace posegame
