#pragma once
// The special-pack offer screen; replaces the level after a pack's teaser level.
// Created by GameManager from its template; whoever opens it chooses its tab.

#include "meta/store/UIStore.h"
#include "shell/screens/UIManager.h"

namespace posegame {

class SpecialLevelAdUI : public UIManager {
public:
    /// The store tab the offer leads to.
    UIStore::LevelPackSelection levelPackSelection = UIStore::LevelPackSelection::VIP;
};

}  // namespace posegame
