#pragma once
// The pages of a story book: one picture and one title per page. Data set in a template.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace posegame {

class BookDefinition : public engine::Component {
public:
    /// Names of the page pictures in content/sprites.
    std::vector<std::string> bookPages;
    std::vector<std::string> bookPageTitles;

    static void describe(engine::TypeBuilder<BookDefinition>& type) {
        type.field("bookPages", &BookDefinition::bookPages)
            .field("bookPageTitles", &BookDefinition::bookPageTitles);
    }
};

}  // namespace posegame
