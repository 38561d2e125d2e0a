#pragma once
// The special-pack offer screen; replaces the level after a pack's teaser level.
// Created by GameManager from its template.

#include "shell/screens/UIManager.h"

namespace posegame {

class SpecialLevelAdUI : public UIManager {};

}  // namespace posegame
