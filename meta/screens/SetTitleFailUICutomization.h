#pragma once
// Level-template component: the game-over screen's title becomes `title`.

#include "meta/screens/FailUICustomization.h"

#include <string>

namespace posegame {

class SetTitleFailUICutomization : public FailUICustomization {
public:
    std::string title;

    void customize(BlendShapeGameOverUI& ui) override;

    static void describe(engine::TypeBuilder<SetTitleFailUICutomization>& type) {
        type.field("title", &SetTitleFailUICutomization::title);
    }
};

}  // namespace posegame
