/*
 * Adds the loader and the analytics helpers to the type registry by name, giving each helper its
 * base. AnalyticsHelper is not added here, so it has to be registered before this runs.
 */
#include "publisher/WesternPublisherTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "publisher/AppMetricaHelper.h"
#include "publisher/AppsFlyerHelper.h"
#include "publisher/CorvantideHelper.h"
#include "publisher/CorvantideLoader.h"
#include "publisher/GameAnalyticsHelper.h"

namespace posegame {

void registerWesternPublisherTypes(engine::TypeRegistry& types) {
    types.add<CorvantideLoader>("CorvantideLoader");
    types.add<GameAnalyticsHelper, AnalyticsHelper>("GameAnalyticsHelper");
    // Must follow GameAnalyticsHelper, which it names as its base.
    types.add<CorvantideHelper, GameAnalyticsHelper>("CorvantideHelper");
    types.add<AppsFlyerHelper, AnalyticsHelper>("AppsFlyerHelper");
    types.add<AppMetricaHelper, AnalyticsHelper>("AppMetricaHelper");
}

}  // namespace posegame
