#pragma once
// Level component: when it starts, the in-level HUD (found among the scene's roots and their
// children) shows `title`; nothing without a HUD. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class SetTitle : public engine::Behaviour {
public:
    std::string title;

    void start() override;

    static void describe(engine::TypeBuilder<SetTitle>& type) {
        type.field("title", &SetTitle::title);
    }
};

}  // namespace posegame
