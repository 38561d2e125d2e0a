#pragma once
// An older pole-dancing offer screen: a screen with the base's behaviour only.

#include "shell/screens/UIManager.h"

namespace posegame {

class UIPoleDancingAd : public UIManager {};

}  // namespace posegame
