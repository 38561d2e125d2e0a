/*
 * Checks boolean flags kept as integers in the preferences and two triggers that report a flag's
 * value as events. A trigger fires once for the current value when its object is enabled and again
 * on each change, and the fixture collects those events as text in one list shared by all triggers
 * of a test. The persisted kind writes to the preferences, while the transient kind keeps its
 * values in a static map that outlives the trigger and never reaches the store.
 */
#include "shell/flags/PersistedFlagTrigger.h"
#include "shell/flags/PersistenceUtils.h"
#include "shell/flags/TransientFlagTrigger.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;

class PersistenceTest : public ShellFixture {
protected:
    /// A trigger of type T set up by `configure` before it is enabled; its events append
    /// "true" or "false" to `fired`.
    template <class T>
    T& makeTrigger(const std::function<void(T&)>& configure) {
        engine::SceneObject& object = world.createObject("Trigger");
        // The object stays inactive until the key is set and the listeners are attached. Enabling
        // fires the first event, so an active object would read an unset key and its event would
        // be missed.
        object.setActive(false);
        T& trigger = object.addComponent<T>();
        configure(trigger);
        trigger.onTrue.addListener([this] { fired.push_back("true"); });
        trigger.onFalse.addListener([this] { fired.push_back("false"); });
        object.setActive(true);
        return trigger;
    }

    std::vector<std::string> fired;
};

TEST_F(PersistenceTest, BooleansAreStoredAsOneAndZero) {
    prefs().setInt("two", 2);
    prefs().setInt("one", 1);
    // A stored 2 reads as false although the default is 1: only exactly 1 is true, and the default
    // counts only when the key is absent.
    EXPECT_FALSE(PersistenceUtils::getBool(prefs(), "two", 1));
    EXPECT_TRUE(PersistenceUtils::getBool(prefs(), "one", 0));
    EXPECT_TRUE(PersistenceUtils::getPersistedBool(prefs(), "absent", true));
    EXPECT_FALSE(PersistenceUtils::getPersistedBool(prefs(), "absent", false));
    PersistenceUtils::setPersistedBool(prefs(), "written", true);
    EXPECT_EQ(prefs().getInt("written", -1), 1);
    PersistenceUtils::setBool(prefs(), "written", false);
    EXPECT_EQ(prefs().getInt("written", -1), 0);
}

TEST_F(PersistenceTest, PersistedTriggerFiresFromTheStoreAndTogglesIt) {
    auto& trigger = makeTrigger<PersistedFlagTrigger>([](PersistedFlagTrigger& t) {
        t.persistedKey = "Music";
        t.defaultValue = true;
    });
    // The key is not stored yet, so this first event comes from `defaultValue`.
    EXPECT_THAT(fired, ElementsAre("true"));
    trigger.toggle();
    EXPECT_EQ(prefs().getInt("Music", -1), 0);
    trigger.setValue(false);  // unchanged: nothing happens
    trigger.setValue(true);
    EXPECT_THAT(fired, ElementsAre("true", "false", "true"));
    EXPECT_EQ(prefs().getInt("Music", -1), 1);
}

TEST_F(PersistenceTest, TransientTriggersShareTheirValueForTheProcessOnly) {
    // The map is static and would carry values over from other tests in the same process.
    TransientFlagTrigger::flags.clear();  // a fresh process
    auto setKey = [](TransientFlagTrigger& t) { t.transientKey = "Seen"; };
    auto& first = makeTrigger<TransientFlagTrigger>(setKey);
    first.toggle();
    makeTrigger<TransientFlagTrigger>(setKey);
    // The first trigger fires "false" on enabling and "true" on the toggle. The second fires
    // "true" as soon as it is enabled, because it finds the value left under the shared key.
    EXPECT_THAT(fired, ElementsAre("false", "true", "true"));
    EXPECT_TRUE(TransientFlagTrigger::getBool("Seen", false));
    EXPECT_FALSE(prefs().hasKey("Seen"));

    TransientFlagTrigger::flags.clear();
    EXPECT_FALSE(TransientFlagTrigger::getBool("Seen", false));
}

}  // namespace
}  // namespace posegame::testing
