#pragma once
// Base of components whose content is built or baked by the level designer ("generate") and
// can be cleared again. Called from the tools, never from the frame loop.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class Generator : public engine::Behaviour {
public:
    bool clearOnGenerate = true;

    virtual void generate() = 0;
    virtual void clearGenerated() {}

    static void describe(engine::TypeBuilder<Generator>& type) {
        type.field("clearOnGenerate", &Generator::clearOnGenerate);
    }

protected:
    /// Destroys, at once, the children of the generator's object that carry `tag`.
    void destroyChildrenTagged(const std::string& tag);
    /// The children of the generator's object that carry `tag`.
    int countChildrenTagged(const std::string& tag) const;
};

}  // namespace posegame
