#pragma once
// One page of the story book: its picture over a coloured background (with a shadow while
// the background shows) and its title. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace posegame {

class BookPage : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> backgroundImage;
    /// May be empty.
    engine::Ref<engine::Image> shadow;
    engine::Ref<engine::Text> title;

    /// The page's picture and background colour; the shadow shows only while that colour is
    /// not fully transparent.
    void setSprite(const std::string& sprite, engine::Color backgroundColor);
    void setTitle(const std::string& text);

    static void describe(engine::TypeBuilder<BookPage>& type);
};

}  // namespace posegame
