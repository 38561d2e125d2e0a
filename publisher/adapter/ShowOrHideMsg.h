#pragma once
// Opens the native message slot ("load_msg") while its object is enabled and closes it when
// disabled, through ZORAManager. Main thread only.

#include "engine/core/Behaviour.h"

namespace posegame {

class ShowOrHideMsg : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace posegame
