#pragma once
// Level-template component: the level-complete screen's title becomes `title`.

#include "meta/screens/CompletionUICustomization.h"

#include <string>

namespace posegame {

class TitleCompletionUICustomization : public CompletionUICustomization {
public:
    std::string title;

    void customize(BlendShapeCompleteUI& ui) override;

    static void describe(engine::TypeBuilder<TitleCompletionUICustomization>& type) {
        type.field("title", &TitleCompletionUICustomization::title);
    }
};

}  // namespace posegame
