/*
 * Fills in one page of the book from values the caller passes, writing to each picture, colour or
 * text only when its reference is set.
 */
#include "meta/story/BookPage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace posegame {

void BookPage::setSprite(const std::string& sprite, engine::Color backgroundColor) {
    if (engine::Image* picture = image.get()) {
        picture->setSprite(sprite);
    }
    if (engine::Image* background = backgroundImage.get()) {
        background->setColor(backgroundColor);
    }
    // The shadow follows the alpha alone: a background with alpha 0 hides it, while even a faint
    // alpha above 0 shows it.
    if (engine::Image* pageShadow = shadow.get()) {
        pageShadow->sceneObject().setActive(backgroundColor.a > 0);
    }
}

void BookPage::setTitle(const std::string& text) {
    if (engine::Text* label = title.get()) {
        label->setText(text);
    }
}

void BookPage::describe(engine::TypeBuilder<BookPage>& type) {
    type.field("image", &BookPage::image)
        .field("backgroundImage", &BookPage::backgroundImage)
        .field("shadow", &BookPage::shadow)
        .field("title", &BookPage::title);
}

}  // namespace posegame
