/*
 * Measures text on each call by looking its font up by name and multiplying the font's measures by
 * fontSize_.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

void Text::describe(TypeBuilder<Text>& type) {
    type.field("text", &Text::text_)
        .field("font", &Text::font_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_);
    type.method("setText", &Text::setText);
}

float Text::preferredWidth() const {
    Font& font = world().service<FontLibrary>().font(font_);
    return TextLayout(font, text_).width() * static_cast<float>(fontSize_);
}

float Text::preferredHeight() const {
    Font& font = world().service<FontLibrary>().font(font_);
    // Empty text counts as one line, and a trailing line break adds one: "a\n" gives 2.
    auto lines = std::count(text_.begin(), text_.end(), '\n') + 1;
    return static_cast<float>(lines) * font.lineHeight() * static_cast<float>(fontSize_);
}

}  // namespace engine
