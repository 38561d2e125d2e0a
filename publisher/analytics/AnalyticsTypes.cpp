/*
 * Enters the analytics sinks in a TypeRegistry under their class names, each derived sink with its
 * direct base as the second template argument. CorvantideHelper names GameAnalyticsHelper, so that
 * entry has to stay above it, as AnalyticsHelper stays above them all.
 */
#include "publisher/analytics/AnalyticsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "publisher/analytics/AnalyticsHelper.h"
#include "publisher/analytics/AppMetricaHelper.h"
#include "publisher/analytics/AppsFlyerHelper.h"
#include "publisher/analytics/CorvantideHelper.h"
#include "publisher/analytics/GameAnalyticsHelper.h"

namespace posegame {

void registerAnalyticsTypes(engine::TypeRegistry& types) {
    types.add<AnalyticsHelper>("AnalyticsHelper");
    types.add<GameAnalyticsHelper, AnalyticsHelper>("GameAnalyticsHelper");
    types.add<CorvantideHelper, GameAnalyticsHelper>("CorvantideHelper");
    types.add<AppsFlyerHelper, AnalyticsHelper>("AppsFlyerHelper");
    types.add<AppMetricaHelper, AnalyticsHelper>("AppMetricaHelper");
}

}  // namespace posegame
