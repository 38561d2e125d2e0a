#include "engine/ui/Text.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace engine {

namespace {

/// Code points of `text`: the bytes that do not continue a UTF-8 sequence.
int codePoints(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void Text::describe(TypeBuilder<Text>& type) {
    type.field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_);
    type.method("setText", &Text::setText);
}

float Text::preferredWidth() const {
    std::string_view rest = text_;
    int longest = 0;
    while (true) {
        size_t end = rest.find('\n');
        longest = std::max(longest, codePoints(rest.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return static_cast<float>(longest) * kAdvancePerEm * static_cast<float>(fontSize_);
}

float Text::preferredHeight() const {
    auto lines = std::count(text_.begin(), text_.end(), '\n') + 1;
    return static_cast<float>(lines) * static_cast<float>(fontSize_);
}

}  // namespace engine
