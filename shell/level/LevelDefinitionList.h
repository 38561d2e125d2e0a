#pragma once
// An ordered list of level templates: the LevelDefinitions on its object and its direct
// children, answering "which template is level n" for any n >= 1 by wrapping around, with an
// optional permutation of the order. Built on first use or after initialize(); main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/generators/Generator.h"
#include "shell/level/LevelDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace posegame {

class UnlockableItemModel;

class LevelDefinitionList : public Generator {
public:
    /// The definitions in play order (built lazily).
    std::vector<engine::Ref<LevelDefinition>> levelDefinitions;
    /// Items in the order of their levels (filled when the list is built).
    std::vector<engine::Ref<UnlockableItemModel>> unlockableItems;
    /// Position → index into levelDefinitions; none for the configured order.
    std::optional<std::vector<int>> levelOrder;
    /// Name of the remote value holding a swap text, and the preference key it is kept under.
    std::string gameAnalyticsLevelOrderKey;
    /// A swap text that, when set, is used instead of the remote value.
    std::string debugGameAnalyticsLevelOrderValue;

    /// Forgets the definitions and the order, then builds the list again; logs each
    /// definition without a template.
    void initialize();
    const std::vector<engine::Ref<LevelDefinition>>& getLevels();
    /// The definition of level `indexToLoad` (1-based, wrapping), or nullptr.
    LevelDefinition* getLevelDefinition(int indexToLoad);
    /// The template of level `indexToLoad`, or nullptr.
    Level* getLevel(int indexToLoad);
    /// Number of definitions (of the list as built).
    int getLevelCount() const { return static_cast<int>(levelDefinitions.size()); }
    /// Builds the list if needed, stores `order` and logs the original and the new order.
    void setLevelOrder(std::vector<int> order);
    /// Waits (up to 6 × 3 s) for the Western SDK or a debug swap text, then applies the
    /// swap text to the order. Runs on this list's object.
    engine::Routine doConfigureAnalyzeLevelOrder();

    /// Logs the direct children, numbered from 1.
    void generate() override;

    static void describe(engine::TypeBuilder<LevelDefinitionList>& type);

private:
    void build();
    bool isLevelOrderSourceReady();
    void configureFromRemoteValue();
    std::string orderLines(bool permuted);
};

}  // namespace posegame
