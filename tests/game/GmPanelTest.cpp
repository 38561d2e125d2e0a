// The developer panel: fields that take decimal integers in range only, the confirmation
// before every preference is deleted, and game time held while it is open.

#include "engine/ui/InputField.h"
#include "game/panels/GmPanel.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

// Builds the panel by hand with its three input fields. The world owns the objects, and the shared
// fixture supplies preferences and log.
class GmPanelTest : public ShellFixture {
protected:
    // The fields are created as named children before GmPanel is added. No test assigns
    // levelInputField or gemInputField, so the names must stay as the panel expects them. The
    // frame at the end lets the panel start before a test uses it.
    GmPanelTest() {
        engine::SceneObject& object = world.createObject("GmPanel");
        for (const char* name : {"LevelInputField", "GemInputField", "StoryLevelInputField"}) {
            world.createObject(name, &object.transform()).addComponent<engine::InputField>();
        }
        panel = &object.addComponent<GmPanel>();
        world.frame();
    }

    GmPanel* panel = nullptr;
};

TEST_F(GmPanelTest, FieldsTakeOnlyDecimalIntegersInRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // An empty value means the text is refused. "1e3" and " 5" would pass a lenient parser, as 1
    // and as 5, so they show that the whole text must be digits. "99999999999" does not fit a
    // 32-bit int, and 1000000 shows that the upper limit itself is allowed.
    const Case cases[] = {{"12", 12},
                          {"0", std::nullopt},
                          {"-3", std::nullopt},
                          {"1e3", std::nullopt},
                          {" 5", std::nullopt},
                          {"", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"1000000", 1000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(GmPanel::parseField(c.text, 1), c.value) << '"' << c.text << '"';
    }
    // The second argument is the lowest value accepted, so "0" is refused for a level, where it is
    // 1, and accepted here.
    EXPECT_EQ(GmPanel::parseField("0", 0), 0) << "gems may be 0";

    // A known value is stored first, so that a refused entry can be seen to leave it as it was.
    prefs().setInt("LevelIndex", 4);
    panel->levelInputField->setText("abc");
    panel->OnLevel();
    EXPECT_EQ(prefs().getInt("LevelIndex"), 4) << "nothing stored";
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "GM: level takes a whole number from 1 to 1000000, not 'abc'"));
    panel->levelInputField->setText("9");
    panel->OnLevel();
    EXPECT_EQ(prefs().getInt("LevelIndex"), 9);
    panel->gemInputField->setText("250");
    panel->OnGem();
    EXPECT_EQ(prefs().getInt("CurrencyCount"), 250);
}

TEST_F(GmPanelTest, DeletingEveryPreferenceTakesASecondTap) {
    prefs().setInt("CurrencyCount", 80);
    // The first tap arms the deletion and removes nothing.
    panel->OnClearData();
    EXPECT_EQ(prefs().getInt("CurrencyCount"), 80);
    // Closing and reopening the panel drops the armed state, so the next tap counts as a first one
    // again and the one after it deletes.
    panel->sceneObject().setActive(false);
    panel->sceneObject().setActive(true);
    panel->OnClearData();
    EXPECT_EQ(prefs().getInt("CurrencyCount"), 80) << "reopening the panel asks again";
    panel->OnClearData();
    // Looks for the key itself, since reading the value could not tell a deleted preference from a
    // stored 0.
    EXPECT_FALSE(prefs().hasKey("CurrencyCount"));
}

}  // namespace
}  // namespace posegame::testing
