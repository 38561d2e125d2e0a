#pragma once
// Kit component: each frame until it has fired, invokes `listeners` once every component of
// `components` is disabled (see ComponentStateWatch). Main thread, update phase.

#include "authoring/triggers/ComponentStateWatch.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventWhenAllComponentsDisabled : public ComponentStateWatch<false> {
public:
    static void describe(engine::TypeBuilder<TriggerEventWhenAllComponentsDisabled>& type) {
        describeWatch(type);
    }
};

}  // namespace posegame
