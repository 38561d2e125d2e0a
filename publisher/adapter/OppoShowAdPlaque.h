#pragma once
// On the oppo channel, requests the interstitial `msg` (the oppo flavour) whenever its object
// is enabled: for level 0 when the object is named "ClaimButton", else for the player's level.
// Main thread only.

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace posegame {

class OppoShowAdPlaque : public engine::Behaviour {
public:
    /// The interstitial placement.
    std::string msg;

    void onEnable() override;

    static void describe(engine::TypeBuilder<OppoShowAdPlaque>& type);
};

}  // namespace posegame
