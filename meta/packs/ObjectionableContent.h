#pragma once
// Marks a level template as objectionable: while the game controller is told to hide such
// content, it drops the template from the level lists it plays. A component on the template's
// root; read when a list is initialised.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class ObjectionableContent : public engine::Component {
public:
    /// The content is only mildly objectionable (set in the level; dropped all the same).
    bool mild = false;

    static void describe(engine::TypeBuilder<ObjectionableContent>& type) {
        type.field("mild", &ObjectionableContent::mild);
    }
};

}  // namespace posegame
