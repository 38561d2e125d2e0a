/*
 * Registers the whole shell by handing one registry to nine functions, one for each group of
 * types, in a fixed order. A new group has no effect on the registry until its function is called
 * here.
 */
#include "shell/ShellTypes.h"

#include "shell/coins/CoinTypes.h"
#include "shell/feedback/FeedbackTypes.h"
#include "shell/flags/FlagTypes.h"
#include "shell/generators/GeneratorTypes.h"
#include "shell/input/InputTypes.h"
#include "shell/level/LevelTypes.h"
#include "shell/panels/PanelTypes.h"
#include "shell/screens/ScreenTypes.h"
#include "shell/tweens/TweenBehaviourTypes.h"

namespace posegame {

void registerShellTypes(engine::TypeRegistry& types) {
    registerGeneratorTypes(types);
    registerLevelTypes(types);
    registerInputTypes(types);
    registerTweenBehaviourTypes(types);
    registerScreenTypes(types);
    registerFeedbackTypes(types);
    registerFlagTypes(types);
    registerCoinTypes(types);
    registerPanelTypes(types);
}

}  // namespace posegame
