/*
 * Adds the publisher layer's managers and its response dialog to a type registry, each under a
 * text name.
 */
#include "publisher/zq/ZqTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "publisher/zq/ADManager.h"
#include "publisher/zq/CoreManager.h"
#include "publisher/zq/PayManager.h"
#include "publisher/zq/ResponseDialog.h"
#include "publisher/zq/SocialManager.h"
#include "publisher/zq/TjManager.h"
#include "publisher/zq/ToolManager.h"

namespace posegame {

void registerZqTypes(engine::TypeRegistry& types) {
    // The names are plain strings, so renaming a class does not change its registered name; the
    // two must be edited together.
    types.add<zq::ToolManager>("ToolManager");
    types.add<zq::CoreManager>("CoreManager");
    types.add<zq::ADManager>("ADManager");
    types.add<zq::TjManager>("TjManager");
    types.add<zq::SocialManager>("SocialManager");
    types.add<zq::PayManager>("PayManager");
    types.add<zq::ResponseDialog>("ResponseDialog");
}

}  // namespace posegame
