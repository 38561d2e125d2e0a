#pragma once
// Base of the level-complete screen that GameManager creates from its template when a level
// is won.

#include "shell/screens/UIManager.h"

namespace posegame {

class UIComplete : public UIManager {
public:
    /// Set by GameManager as the screen opens: show the interstitial before the screen.
    bool showAdOnStart = false;
};

}  // namespace posegame
