#pragma once
// Kit component: each frame until it has fired, invokes `listeners` once every object of `objects`
// is active in the hierarchy (see ObjectStateWatch). Main thread, update phase.

#include "authoring/triggers/ObjectStateWatch.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventWhenObjectsActive : public ObjectStateWatch<true> {
public:
    static void describe(engine::TypeBuilder<TriggerEventWhenObjectsActive>& type) {
        describeWatch(type);
    }
};

}  // namespace posegame
