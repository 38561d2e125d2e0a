/*
 * Makes the screen classes known to the type registry under the string names given here. UIManager
 * is added first because the eight screens after it name it as their base type.
 */
#include "shell/screens/ScreenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/screens/MockAdUI.h"
#include "shell/screens/SettingsDialogUI.h"
#include "shell/screens/TransitionFade.h"
#include "shell/screens/UIComplete.h"
#include "shell/screens/UIGameplay.h"
#include "shell/screens/UILoadingBar.h"
#include "shell/screens/UIManager.h"
#include "shell/screens/UIModalTextDialog.h"
#include "shell/screens/UISettingsPanel.h"
#include "shell/screens/UIStart.h"
#include "shell/screens/UITransition.h"

namespace posegame {

void registerScreenTypes(engine::TypeRegistry& types) {
    types.add<UIManager>("UIManager");
    // The second template argument states the base type, so a new screen derived from UIManager
    // needs it too and must come after the UIManager line.
    types.add<UIStart, UIManager>("UIStart");
    types.add<UIGameplay, UIManager>("UIGameplay");
    types.add<UIComplete, UIManager>("UIComplete");
    types.add<UIModalTextDialog, UIManager>("UIModalTextDialog");
    types.add<UITransition, UIManager>("UITransition");
    types.add<UILoadingBar, UIManager>("UILoadingBar");
    types.add<SettingsDialogUI, UIManager>("SettingsDialogUI");
    types.add<MockAdUI, UIManager>("MockAdUI");
    // These two are registered without a base type, since they are not added as UIManager screens.
    types.add<TransitionFade>("TransitionFade");
    types.add<UISettingsPanel>("UISettingsPanel");
}

}  // namespace posegame
