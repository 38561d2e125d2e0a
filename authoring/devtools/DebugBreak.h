#pragma once
// A marker without behaviour: developers put it on an object to find it while debugging.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class DebugBreak : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DebugBreak>&) {}
};

}  // namespace posegame
