#pragma once
// The store screen; replaces the level while it is open.
// Created by GameManager from its template.

#include "shell/screens/UIManager.h"

namespace posegame {

class UIStore : public UIManager {};

}  // namespace posegame
