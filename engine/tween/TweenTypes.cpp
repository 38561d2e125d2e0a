/*
 * Gives the type registry the names of the easing curves and loop types, pairing each enumerator
 * with its text. Curve names are taken from easeName(), so they are spelled in one place, while
 * loop type names are written out here.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <utility>

namespace engine {

void registerTweenTypes(TypeRegistry& types) {
    // Supplies only the pairing. The list below is kept by hand, so a new curve has to be added
    // there as well before content can name it.
    auto named = [](Ease curve) { return std::pair(curve, easeName(curve)); };
    types.addEnum<Ease>("Ease",
                        {named(Ease::Linear),       named(Ease::InSine),    named(Ease::OutSine),
                         named(Ease::InOutSine),    named(Ease::InQuad),    named(Ease::OutQuad),
                         named(Ease::InOutQuad),    named(Ease::InCubic),   named(Ease::OutCubic),
                         named(Ease::InOutCubic),   named(Ease::InQuart),   named(Ease::OutQuart),
                         named(Ease::InOutQuart),   named(Ease::InQuint),   named(Ease::OutQuint),
                         named(Ease::InOutQuint),   named(Ease::InExpo),    named(Ease::OutExpo),
                         named(Ease::InOutExpo),    named(Ease::InCirc),    named(Ease::OutCirc),
                         named(Ease::InOutCirc),    named(Ease::InBack),    named(Ease::OutBack),
                         named(Ease::InOutBack),    named(Ease::InElastic), named(Ease::OutElastic),
                         named(Ease::InOutElastic), named(Ease::InBounce),  named(Ease::OutBounce),
                         named(Ease::InOutBounce)});
    // Content refers to these strings, so renaming one breaks data that uses the old name.
    types.addEnum<LoopType>("LoopType", {{LoopType::Restart, "Restart"},
                                         {LoopType::Yoyo, "Yoyo"},
                                         {LoopType::Incremental, "Incremental"}});
}

}  // namespace engine
