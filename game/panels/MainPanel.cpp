/*
 * Switches the publisher overlay's state as the panel is enabled and disabled. onEnable() updates
 * ZORAManager at once and leaves the pause to a routine that waits in real time; paused_ records
 * that the pause was really taken, so onDisable() releases only what was held. Without an adapter
 * both do nothing.
 */
#include "game/panels/MainPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "game/GameManager.h"
#include "publisher/adapter/ZORAManager.h"

namespace posegame {

namespace {

constexpr float kWaitWithMeta = 0.4f;
constexpr float kWaitWithoutMeta = 1.2f;
constexpr int kMetaSearchDepth = 3;

// Depth-first search in which depth counts the levels below the object: 3 covers a root and three
// generations under it, 0 the object alone.
bool hasNamed(const engine::SceneObject& object, std::string_view name, int depth) {
    if (object.name() == name) {
        return true;
    }
    if (depth == 0) {
        return false;
    }
    for (const auto& child : object.children()) {
        if (hasNamed(*child, name, depth - 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool MainPanel::loadingFinished() const {
    const GameManager* game = GameManager::Instance.get();
    return game && game->isLoadingFished;
}

void MainPanel::onEnable() {
    ZORAManager* adapter = ZORAManager::instance.get();
    if (!adapter) {
        return;
    }
    // Checked only here, so loading that finishes later does not bring up the slot until the panel
    // is enabled again.
    if (loadingFinished()) {
        adapter->OnShowZq();
    }
    adapter->ShowOrHideInputManager(false);
    adapter->isMainPanel = true;
    adapter->OnHideMSG("load_msg");
    startRoutine(pauseWhenShown());
}

engine::Routine MainPanel::pauseWhenShown() {
    bool meta = false;
    for (const auto& root : world().roots()) {
        meta = meta || hasNamed(*root, kMetaCanvasName, kMetaSearchDepth);
    }
    co_await engine::realtimeSeconds(meta ? kWaitWithMeta : kWaitWithoutMeta);
    // The adapter and the loading state are read after the wait, so loading that ends during it
    // still leads to a pause. If it has not ended by then, no pause follows, as there is no retry.
    ZORAManager* adapter = ZORAManager::instance.get();
    if (adapter && loadingFinished()) {
        adapter->pauseGameFor(*this);
        paused_ = true;
    }
}

void MainPanel::onDisable() {
    ZORAManager* adapter = ZORAManager::instance.get();
    if (!adapter) {
        return;
    }
    if (paused_) {
        adapter->resumeGameFor(*this);
        paused_ = false;
    }
    adapter->OnHideZq();
    adapter->ShowOrHideInputManager(true);
    adapter->isMainPanel = false;
}

}  // namespace posegame
