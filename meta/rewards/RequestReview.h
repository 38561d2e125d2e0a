#pragma once
// Marks a level template after which the game asks for a review: its completion screen never
// opens with an advertisement first. No behaviour of its own.

#include "engine/core/Component.h"

namespace posegame {

class RequestReview : public engine::Component {};

}  // namespace posegame
