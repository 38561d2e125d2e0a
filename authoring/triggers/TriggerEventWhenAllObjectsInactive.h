#pragma once
// Kit component: each frame until it has fired, invokes `listeners` once every object of `objects`
// is inactive in the hierarchy (see ObjectStateWatch). Main thread, update phase.

#include "authoring/triggers/ObjectStateWatch.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventWhenAllObjectsInactive : public ObjectStateWatch<false> {
public:
    static void describe(engine::TypeBuilder<TriggerEventWhenAllObjectsInactive>& type) {
        describeWatch(type);
    }
};

}  // namespace posegame
