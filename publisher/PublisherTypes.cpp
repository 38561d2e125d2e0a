#include "publisher/PublisherTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "publisher/AnalyticsHelper.h"
#include "publisher/ZORAManager.h"

namespace posegame {

void registerPublisherTypes(engine::TypeRegistry& types) {
    types.add<AnalyticsHelper>("AnalyticsHelper");
    types.add<ZORAManager>("ZORAManager");
}

}  // namespace posegame
