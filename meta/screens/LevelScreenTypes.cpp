/*
 * Adds the level-end screens, the multiplier bar and the levels' own components to a type
 * registry, each under its class name and, where one is given, with the base it extends.
 */
#include "meta/screens/LevelScreenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/screens/BlendShapeCompleteUI.h"
#include "meta/screens/BlendShapeGameOverUI.h"
#include "meta/screens/CurrencyMultiplier.h"
#include "meta/screens/SetTitle.h"
#include "meta/screens/SetTitleFailUICutomization.h"
#include "meta/screens/TitleCompletionUICustomization.h"

namespace posegame {

void registerLevelScreenTypes(engine::TypeRegistry& types) {
    types.add<BlendShapeCompleteUI, UIComplete>("BlendShapeCompleteUI");
    types.add<BlendShapeGameOverUI, UIManager>("BlendShapeGameOverUI");
    types.add<CurrencyMultiplier, Generator>("CurrencyMultiplier");
    // Each customisation base is added ahead of the class that extends it; keep this order for new
    // ones.
    types.add<CompletionUICustomization>("CompletionUICustomization");
    types.add<TitleCompletionUICustomization, CompletionUICustomization>(
        "TitleCompletionUICustomization");
    types.add<FailUICustomization>("FailUICustomization");
    types.add<SetTitleFailUICutomization, FailUICustomization>("SetTitleFailUICutomization");
    types.add<SetTitle>("SetTitle");
}

}  // namespace posegame
