/*
 * Registers the tween components and their update-type enum with the type registry in a single
 * call. Each class is entered under a name equal to its C++ name, and the members of the tween
 * family are entered with their common base.
 */
#include "shell/tweens/TweenBehaviourTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/tweens/AlertWiggleButton.h"
#include "shell/tweens/ButtonText.h"
#include "shell/tweens/MoveToUiCanvasObject.h"
#include "shell/tweens/SetButtonInteractable.h"
#include "shell/tweens/TweenBehavior.h"
#include "shell/tweens/TweenDelay.h"
#include "shell/tweens/TweenLightColorTo.h"
#include "shell/tweens/TweenMoveTo.h"
#include "shell/tweens/TweenRectTransformMove.h"
#include "shell/tweens/TweenRotateBy.h"
#include "shell/tweens/TweenRotateTo.h"
#include "shell/tweens/TweenScaleTo.h"
#include "shell/tweens/TweenSequence.h"
#include "shell/tweens/TweenUIFadeIn.h"
#include "shell/tweens/TweenUiMove.h"
#include "shell/tweens/TweenUiRotate.h"
#include "shell/tweens/WiggleButton.h"

namespace posegame {

void registerTweenBehaviourTypes(engine::TypeRegistry& types) {
    // Pairs each listed value with its text name; a value added to the enum needs its own pair
    // here to have one.
    types.addEnum<TweenUpdateType>("TweenUpdateType", {{TweenUpdateType::Normal, "Normal"},
                                                       {TweenUpdateType::Late, "Late"},
                                                       {TweenUpdateType::Fixed, "Fixed"},
                                                       {TweenUpdateType::Unscaled, "Unscaled"}});
    // The base is entered ahead of the types that name it as theirs; its describe is where
    // runOnEnable is declared.
    types.add<TweenBehavior>("TweenBehavior");
    types.add<TweenMoveTo, TweenBehavior>("TweenMoveTo");
    types.add<TweenRectTransformMove, TweenBehavior>("TweenRectTransformMove");
    types.add<TweenRotateTo, TweenBehavior>("TweenRotateTo");
    types.add<TweenRotateBy, TweenBehavior>("TweenRotateBy");
    types.add<TweenScaleTo, TweenBehavior>("TweenScaleTo");
    types.add<TweenLightColorTo, TweenBehavior>("TweenLightColorTo");
    types.add<TweenUIFadeIn, TweenBehavior>("TweenUIFadeIn");
    types.add<TweenUiMove, TweenBehavior>("TweenUiMove");
    types.add<TweenUiRotate, TweenBehavior>("TweenUiRotate");
    types.add<TweenSequence, TweenBehavior>("TweenSequence");
    types.add<TweenDelay, TweenBehavior>("TweenDelay");
    // From here on the types are entered without TweenBehavior as base. AlertWiggleButton, for
    // one, starts its own sequence on enable and has no getTween for a TweenSequence to chain.
    types.add<WiggleButton>("WiggleButton");
    types.add<AlertWiggleButton>("AlertWiggleButton");
    types.add<ButtonText>("ButtonText");
    types.add<MoveToUiCanvasObject>("MoveToUiCanvasObject");
    types.add<SetButtonInteractable>("SetButtonInteractable");
}

}  // namespace posegame
