#pragma once
// A place of the story book where a page lies: its rectangle and the page found below it
// (5 levels) when it is created. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "meta/story/BookPage.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

class BookPageHolder : public engine::Behaviour {
public:
    static constexpr int kPageSearchDepth = 5;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<BookPage> bookPage;

    void awake() override {
        bookPage = TransformUtils::find<BookPage>(&transform(), kPageSearchDepth, false);
    }

    static void describe(engine::TypeBuilder<BookPageHolder>& type) {
        type.field("rectTransform", &BookPageHolder::rectTransform);
    }
};

}  // namespace posegame
