#pragma once
// The VIP reward screen; replaces the level when the reward track has a reward due.
// Created by GameManager from its template.

#include "shell/screens/UIManager.h"

namespace posegame {

class VIPRewardUI : public UIManager {
public:
    /// Set by GameManager when it creates the screen: open with an interstitial first.
    bool showAdOnStart = false;
};

}  // namespace posegame
