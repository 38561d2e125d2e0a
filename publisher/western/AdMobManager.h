#pragma once
// An empty placeholder component of the older ad set-up, kept for scenes that carry it.

#include "engine/core/Behaviour.h"

namespace posegame {

class AdMobManager : public engine::Behaviour {};

}  // namespace posegame
