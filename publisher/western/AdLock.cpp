/*
 * Times the lock: start notes the game time and schedules expire, which ends the lock by
 * destroying the component.
 */
#include "publisher/western/AdLock.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

void AdLock::start() {
    startTimestamp = static_cast<float>(time().time());
    // `life` must be set before start runs, since the delay is taken from it here.
    invoke(&AdLock::expire, life);
}

void AdLock::expire() {
    engine::Log::info("InterstitialAd -> Ad lock expired");
    world().destroy(*this);
}

void AdLock::describe(engine::TypeBuilder<AdLock>& type) {
    type.field("life", &AdLock::life);
}

}  // namespace posegame
