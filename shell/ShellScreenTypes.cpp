/*
 * Fills a type registry with the screen, tween and widget components in four steps, run in order
 * by the one public function: the TweenUpdateType enum, the screens, the tween behaviours, then
 * the remaining small components. The steps share no state except the registry passed through
 * them. Where a type is added with a second template argument, that argument names its base, and
 * the base is added earlier in the same step.
 */
#include "shell/ShellScreenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "shell/ABConditionalLevelThumbnail.h"
#include "shell/AlertWiggleButton.h"
#include "shell/ButtonText.h"
#include "shell/DevelopmentNote.h"
#include "shell/FadeUI.h"
#include "shell/FinishLevel.h"
#include "shell/LevelThumbnail.h"
#include "shell/Loader.h"
#include "shell/MoveToUiCanvasObject.h"
#include "shell/SetButtonInteractable.h"
#include "shell/SetLevelParent.h"
#include "shell/SetSceneParent.h"
#include "shell/SetTimeScale.h"
#include "shell/SettingsDialogUI.h"
#include "shell/TimeScaleRescueCanvas.h"
#include "shell/TransitionFade.h"
#include "shell/TriggerEventIfGameJustStarted.h"
#include "shell/TweenBehavior.h"
#include "shell/TweenDelay.h"
#include "shell/TweenLightColorTo.h"
#include "shell/TweenMoveTo.h"
#include "shell/TweenRectTransformMove.h"
#include "shell/TweenRotateBy.h"
#include "shell/TweenRotateTo.h"
#include "shell/TweenScaleTo.h"
#include "shell/TweenSequence.h"
#include "shell/TweenUIFadeIn.h"
#include "shell/TweenUiMove.h"
#include "shell/TweenUiRotate.h"
#include "shell/UIComplete.h"
#include "shell/UIGameplay.h"
#include "shell/UILoadingBar.h"
#include "shell/UIManager.h"
#include "shell/UIModalTextDialog.h"
#include "shell/UISettingsPanel.h"
#include "shell/UIStart.h"
#include "shell/UITransition.h"
#include "shell/WiggleButton.h"

#include <typeindex>
#include <utility>

namespace posegame {

namespace {

// Pairs each of the four listed enumerators with its text name. The pairs are written by hand, so
// an enumerator added to TweenUpdateType has no name in the registry until a pair is added here.
void registerTweenUpdateType(engine::TypeRegistry& types) {
    types.addEnum<TweenUpdateType>("TweenUpdateType", {{TweenUpdateType::Normal, "Normal"},
                                                       {TweenUpdateType::Late, "Late"},
                                                       {TweenUpdateType::Fixed, "Fixed"},
                                                       {TweenUpdateType::Unscaled, "Unscaled"}});
}

// UIManager goes in first because the seven screens after it name it as their base. TransitionFade
// and UISettingsPanel are added without a base, so their place in the list does not depend on
// UIManager.
void registerScreens(engine::TypeRegistry& types) {
    types.add<UIManager>("UIManager");
    types.add<UIStart, UIManager>("UIStart");
    types.add<UIGameplay, UIManager>("UIGameplay");
    types.add<UIComplete, UIManager>("UIComplete");
    types.add<UIModalTextDialog, UIManager>("UIModalTextDialog");
    types.add<UITransition, UIManager>("UITransition");
    types.add<UILoadingBar, UIManager>("UILoadingBar");
    types.add<SettingsDialogUI, UIManager>("SettingsDialogUI");
    types.add<TransitionFade>("TransitionFade");
    types.add<UISettingsPanel>("UISettingsPanel");
}

// TweenBehavior leads for the same reason: the eleven types below it are registered as derived
// from it. A new tween type belongs after that first line and needs TweenBehavior as its second
// template argument, or the registry is not told of the relation.
void registerTweenBehaviours(engine::TypeRegistry& types) {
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
}

// Nearly all of these stand alone and could be listed in another order without breaking a base
// relation.
void registerWidgetsAndSmallComponents(engine::TypeRegistry& types) {
    types.add<WiggleButton>("WiggleButton");
    types.add<AlertWiggleButton>("AlertWiggleButton");
    types.add<ButtonText>("ButtonText");
    types.add<MoveToUiCanvasObject>("MoveToUiCanvasObject");
    types.add<SetButtonInteractable>("SetButtonInteractable");
    types.add<SetLevelParent>("SetLevelParent");
    types.add<SetSceneParent>("SetSceneParent");
    types.add<FinishLevel>("FinishLevel");
    types.add<SetTimeScale>("SetTimeScale");
    types.add<TimeScaleRescueCanvas>("TimeScaleRescueCanvas");
    types.add<TriggerEventIfGameJustStarted>("TriggerEventIfGameJustStarted");
    types.add<LevelThumbnail>("LevelThumbnail");
    // The one entry here with a base, so it has to stay below the LevelThumbnail line.
    types.add<ABConditionalLevelThumbnail, LevelThumbnail>("ABConditionalLevelThumbnail");
    types.add<FadeUI>("FadeUI");
    types.add<DevelopmentNote>("DevelopmentNote");
    types.add<Loader>("Loader");
}

}  // namespace

// The enum is registered before the components, so its names are already in the registry when the
// tween behaviours are added.
void registerShellScreenTypes(engine::TypeRegistry& types) {
    registerTweenUpdateType(types);
    registerScreens(types);
    registerTweenBehaviours(types);
    registerWidgetsAndSmallComponents(types);
}

}  // namespace posegame
