/*
 * Passes one type registry through the layer's four registration functions in a fixed order,
 * because a base must be registered before its derived types.
 */
#include "publisher/PublisherTypes.h"

#include "publisher/adapter/AdapterTypes.h"
#include "publisher/analytics/AnalyticsTypes.h"
#include "publisher/western/WesternTypes.h"
#include "publisher/zq/ZqTypes.h"

namespace posegame {

void registerPublisherTypes(engine::TypeRegistry& types) {
    registerAnalyticsTypes(types);
    registerAdapterTypes(types);
    registerZqTypes(types);
    registerWesternTypes(types);
}

}  // namespace posegame
