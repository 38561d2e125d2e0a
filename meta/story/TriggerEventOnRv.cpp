/*
 * Gates the start of a story on two checks, the meta screen's items and the readiness of its ad
 * placement, and raises the success event when both pass. showRv opens no ad itself; it only asks
 * whether one is ready.
 */
#include "meta/story/TriggerEventOnRv.h"

#include "engine/core/SceneObject.h"
#include "meta/story/MetaCanvas.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

MetaCanvas* TriggerEventOnRv::metaCanvas() {
    if (!mc) {
        // A failed search is not remembered, so the next call looks again; without a parent there
        // is no search.
        engine::Transform* parent = transform().parent();
        mc = parent ? TransformUtils::find<MetaCanvas>(parent, 1, true) : nullptr;
    }
    return mc.get();
}

void TriggerEventOnRv::showRv() {
    MetaCanvas* canvas = metaCanvas();
    ZORAManager* publisher = ZORAManager::instance.get();
    // The item check runs first, so its message for missing items does not depend on the ad being
    // ready.
    if (canvas && canvas->CheckUnlockItem() && publisher &&
        publisher->CheckAdReady(MetaCanvas::kPlayPlacement)) {
        handleSucccess();
    }
}

void TriggerEventOnRv::describe(engine::TypeBuilder<TriggerEventOnRv>& type) {
    using T = TriggerEventOnRv;
    type.field("successHandler", &T::successHandler)
        .field("closedHandler", &T::closedHandler)
        .field("mc", &T::mc)
        .field("placement", &T::placement);
    type.method("showRv", &T::showRv)
        .method("handleSucccess", &T::handleSucccess)
        .method("handleClosed", &T::handleClosed);
}

}  // namespace posegame
