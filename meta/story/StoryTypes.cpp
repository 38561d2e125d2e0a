/*
 * Enters the story component types in the registry under the names given as strings, which are
 * independent of the C++ names and do not follow a renamed class.
 */
#include "meta/story/StoryTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/story/BookDefinition.h"
#include "meta/story/BookPage.h"
#include "meta/story/BookPageHolder.h"
#include "meta/story/ItemUI.h"
#include "meta/story/MetaCanvas.h"
#include "meta/story/StoryBookUI.h"
#include "meta/story/StoryButton.h"
#include "meta/story/TriggerEventOnRv.h"

namespace posegame {

void registerStoryTypes(engine::TypeRegistry& types) {
    types.add<ItemUI>("ItemUI");
    types.add<MetaCanvas>("MetaCanvas");
    types.add<TriggerEventOnRv>("TriggerEventOnRv");
    types.add<StoryButton>("StoryButton");
    types.add<BookDefinition>("BookDefinition");
    types.add<BookPage>("BookPage");
    types.add<BookPageHolder>("BookPageHolder");
    // Registered together with UIManager, the base class it extends.
    types.add<StoryBookUI, UIManager>("StoryBookUI");
}

}  // namespace posegame
