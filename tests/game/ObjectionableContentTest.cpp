// Level templates marked ObjectionableContent leave the level lists while the controller hides
// such content: the rest keep their order and are numbered anew; a list of marked levels only
// is kept whole.

#include "game/GameManager.h"
#include "meta/packs/ObjectionableContent.h"
#include "tests/shell/ShellFixture.h"

#include <gtest/gtest.h>

namespace posegame::testing {
namespace {

class ObjectionableContentTest : public ShellFixture {
protected:
    /// Three levels, the second marked; the game at level 2, started.
    GameManager& startWithMarkedSecondLevel(bool hide) {
        prefs().setInt("LevelIndex", 2);
        prefs().setInt("prAppFirstLaunch", 0);
        GameManager& game = makeGame(3);
        levelTemplates[1]->sceneObject().addComponent<ObjectionableContent>().mild = true;
        game.hideObjectionableContent = hide;
        world.frames(70);
        return game;
    }
};

TEST_F(ObjectionableContentTest, MarkedLevelsLeaveTheListsWhileHidden) {
    GameManager& game = startWithMarkedSecondLevel(true);
    EXPECT_EQ(game.getMaxLevelIndex(), 2);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
    EXPECT_EQ(game.getLoadedLevel()->levelIndex, 2);
}

TEST_F(ObjectionableContentTest, MarkedLevelsStayWhileShown) {
    GameManager& game = startWithMarkedSecondLevel(false);
    EXPECT_EQ(game.getMaxLevelIndex(), 3);
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
}

TEST_F(ObjectionableContentTest, AListOfMarkedLevelsOnlyIsKeptWholeAndLogged) {
    prefs().setInt("prAppFirstLaunch", 0);
    GameManager& game = makeGame(2);
    for (Level* level : levelTemplates) {
        level->sceneObject().addComponent<ObjectionableContent>();
    }
    game.hideObjectionableContent = true;
    world.frames(70);
    EXPECT_EQ(game.getMaxLevelIndex(), 2);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");
    EXPECT_TRUE(log.mentions("is marked ObjectionableContent; the list is kept as it is"));
}

}  // namespace
}  // namespace posegame::testing
