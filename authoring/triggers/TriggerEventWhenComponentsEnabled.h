#pragma once
// Kit component: each frame until it has fired, invokes `listeners` once every component of
// `components` is enabled (see ComponentStateWatch). Main thread, update phase.

#include "authoring/triggers/ComponentStateWatch.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventWhenComponentsEnabled : public ComponentStateWatch<true> {
public:
    static void describe(engine::TypeBuilder<TriggerEventWhenComponentsEnabled>& type) {
        describeWatch(type);
    }
};

}  // namespace posegame
