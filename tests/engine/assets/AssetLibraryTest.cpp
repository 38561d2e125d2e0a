/*
 * Checks template loading, instantiation and scene loading against JSON content on disk, and the
 * file, path and reason that a failed load reports. Each test gets a fresh AssetWorld, whose
 * library reads the test content and whose constructor empties the shared Recorder journal. A
 * typical test loads a template, reaches into its tree through child(), and compares values and
 * object addresses, since much of the behaviour is about which object a reference ends up pointing
 * at. Load errors run from a table through a parameterized fixture. Expected values mirror the
 * content files, so the two have to change together.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/assets/ContentError.h"
#include "tests/engine/assets/AssetTestTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AssetLibraryTest : public ::testing::Test {
protected:
    // Must stay above assets, which is bound to a member of world while the fixture is being
    // constructed.
    AssetWorld world;
    AssetLibrary& assets = world.assets;

    // Takes a slash-separated path such as "Body/Arm". A miss throws instead of returning null, so
    // a wrong path ends the test with that path in the failure message.
    static Transform& child(SceneObject& object, std::string_view path) {
        Transform* found = object.transform().find(path);
        if (!found) {
            throw std::runtime_error("no child " + std::string(path));
        }
        return *found;
    }
};

// Covers each field that Holder declares. A field added there needs a value in the content file
// and a check here for that to stay true.
TEST_F(AssetLibraryTest, ReadsEveryFieldKind) {
    SceneObject& root = assets.loadTemplate("roundtrip/all-kinds");
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(root.layer(), world.layers().indexOf("Character"));
    EXPECT_EQ(root.tag(), "Player");
    EXPECT_TRUE(root.keepAcrossScenes());
    EXPECT_EQ(root.transform().localPosition(), Vec3(1, 2.5f, -3));
    // Rotations are compared by the angle between them, because building one from Euler angles
    // leaves rounding error in its components.
    EXPECT_LT(math::angle(root.transform().localRotation(), math::fromEuler({0, 90, 0})), 1e-3f);
    EXPECT_EQ(root.transform().localScale(), Vec3(2));

    auto& holder = *root.getComponent<Holder>();
    SceneObject& childObject = child(root, "Child").sceneObject();
    auto& loud = *childObject.getComponent<LoudTarget>();
    auto& grandchild = *child(root, "Child/Grandchild").sceneObject().getComponent<Target>();
    EXPECT_FALSE(holder.enabled());
    EXPECT_TRUE(holder.flag);
    EXPECT_EQ(holder.count, -7);
    EXPECT_FLOAT_EQ(holder.speed, 0.1f);
    EXPECT_DOUBLE_EQ(holder.precise, 0.123456789012);
    // The bytes c3 a9 are one UTF-8 character and the quotes are part of the text, so this covers
    // both non-ASCII text and JSON escapes.
    EXPECT_EQ(holder.label, "h\xc3\xa9llo \"quoted\"");
    EXPECT_EQ(holder.mood, Mood::Angry);
    EXPECT_EQ(holder.size, Vec2(3, 4));
    EXPECT_EQ(holder.offset, Vec3(0.5f, 0, -1));
    EXPECT_EQ(holder.margin, Vec4(1, 2, 3, 4));
    EXPECT_LT(math::angle(holder.turn, math::fromEuler({10, 20, 30})), 1e-3f);
    EXPECT_EQ(holder.tint.toHex(), "#FF8000FF");
    EXPECT_EQ(holder.shade.evaluate(0.5f).toHex(), "#808000C0");
    EXPECT_THAT(holder.weights, ElementsAre(0.25f, 0.5f));
    EXPECT_THAT(holder.names, ElementsAre("a", "b"));
    EXPECT_THAT(holder.moods, ElementsAre(Mood::Happy, Mood::Calm));
    EXPECT_EQ(holder.other.get(), &childObject);
    // The field is a Ref<Target> and the component a LoudTarget: a reference field accepts a
    // derived type.
    EXPECT_EQ(holder.target.get(), &loud);
    EXPECT_EQ(holder.anchor.get(), &root.transform());
    EXPECT_EQ(holder.any.get(), &grandchild);
    // An ASSERT, because the next lines index into the vector.
    ASSERT_EQ(holder.targets.size(), 2u);
    EXPECT_EQ(holder.targets[0].get(), &grandchild);
    // An empty reference keeps its slot in the list instead of being dropped, so later indices do
    // not shift.
    EXPECT_EQ(holder.targets[1], nullptr);

    // Calls read from the file are checked by their effects: hits on grandchild, and value, picked
    // and text on loud. Together they cover methods taking nothing, a float, an object and a
    // string.
    holder.onFire.invoke();
    holder.onValue.invoke(7.0f);
    holder.onText.invoke("hi");
    EXPECT_EQ(grandchild.hits, 3);
    EXPECT_FLOAT_EQ(loud.value, 2.5f);  // the event's 7, then the fixed 2.5
    EXPECT_EQ(loud.picked.get(), &root);
    EXPECT_EQ(loud.text, "hi");
}

TEST_F(AssetLibraryTest, TemplatesLoadOnceAndStayDetachedWithoutLifecycle) {
    SceneObject& robot = assets.loadTemplate("characters/robot");
    // Added to the template itself. The journal staying empty below shows that awake and onEnable
    // do not run on a template.
    robot.addComponent<Recorder>();
    // Compares addresses, not contents: the second load must hand back the very same tree.
    EXPECT_EQ(&assets.loadTemplate("characters/robot"), &robot);
    EXPECT_EQ(robot.world(), nullptr);
    EXPECT_TRUE(world.roots().empty());
    EXPECT_TRUE(Recorder::journal.empty());
    EXPECT_EQ(*assets.templateName(robot), "characters/robot");
}

TEST_F(AssetLibraryTest, InstantiateCopiesTheTreeAndRunsItsLifecycle) {
    SceneObject& robot = assets.loadTemplate("characters/robot");
    // The component is added after loading, so the copy must be made from the tree in memory and
    // not from the file. The journal then holds one pair of entries: the copy's, with none from
    // the template.
    child(robot, "Body").sceneObject().addComponent<Recorder>();
    SceneObject& copy = assets.instantiate(robot);

    EXPECT_EQ(copy.name(), "Robot(Clone)");
    EXPECT_EQ(copy.world(), &world);
    EXPECT_THAT(Recorder::journal, ElementsAre("Body.awake", "Body.onEnable"));
    auto& holder = *copy.getComponent<Holder>();
    auto& arm = *child(copy, "Body/Arm").sceneObject().getComponent<Target>();
    EXPECT_EQ(holder.label, "robot");
    EXPECT_EQ(child(copy, "Body/Arm").localPosition(), Vec3(1, 0, 0));
    // Expects the copy's own arm. A reference copied as it stands would still point into the
    // template.
    EXPECT_EQ(holder.target.get(), &arm);
    EXPECT_EQ(holder.anchor.get(), &child(copy, "Body"));
    holder.onFire.invoke();
    // The template's arm has 1 hit and the copy starts from that, so one invoke gives 1 + 1 = 2.
    // The template staying at 1 shows that the copied call was retargeted too.
    EXPECT_EQ(arm.hits, 2);
    EXPECT_EQ(child(robot, "Body/Arm").sceneObject().getComponent<Target>()->hits, 1);
}

TEST_F(AssetLibraryTest, InstantiateRemapsReferencesInsideTheTreeOnly) {
    SceneObject& outside = world.createObject("Outside");
    auto& outsideTarget = outside.addComponent<Target>();
    SceneObject& original = world.createObject("Original");
    SceneObject& inner = world.createObject("Inner", &original.transform());
    auto& innerTarget = inner.addComponent<Target>();
    auto& holder = original.addComponent<Holder>();
    // The references set here are of three sorts: into the tree (Inner), out of it (Outside) and
    // to the holder itself. The first and last must move to the copy, while the second must stay
    // as it is.
    holder.other = &inner;
    holder.target = &outsideTarget;
    holder.targets = {&innerTarget, &outsideTarget};
    holder.any = &holder;
    // Both the call's target and its stored argument lie inside the tree, so both need remapping.
    // The method is found by its registered name.
    holder.onValue.persistentCalls().push_back(
        {&innerTarget, world.service<TypeRegistry>().find<Target>()->findMethod("pick"),
         MethodArg(Ref<Object>(&inner))});
    holder.onValue.addListener([](float) {});

    // Passing a component copies the whole object it sits on and returns the matching component of
    // the copy.
    auto& copy = assets.instantiate(holder);
    SceneObject& copyInner = child(copy.sceneObject(), "Inner").sceneObject();
    auto* copyTarget = copyInner.getComponent<Target>();
    EXPECT_EQ(copy.sceneObject().name(), "Original(Clone)");
    EXPECT_EQ(copy.other.get(), &copyInner);
    EXPECT_EQ(copy.target.get(), &outsideTarget);
    EXPECT_EQ(copy.targets[0].get(), copyTarget);
    EXPECT_EQ(copy.targets[1].get(), &outsideTarget);
    EXPECT_EQ(copy.any.get(), &copy);
    EXPECT_EQ(copy.onValue.listenerCount(), 0);  // code listeners stay with the original
    // The 1 passed here does not reach pick, which receives the stored argument, by now the copied
    // Inner. The original's target must not be called, so its picked stays null.
    copy.onValue.invoke(1);
    EXPECT_EQ(copyTarget->picked.get(), &copyInner);
    EXPECT_EQ(innerTarget.picked, nullptr);
}

TEST_F(AssetLibraryTest, InstantiatePlacesTheCopyInWorldSpaceUnderAParent) {
    SceneObject& parent = world.createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(math::fromEuler({0, 90, 0}));
    // Position and rotation are world values even though a parent is given. Read as local ones,
    // they would turn the copy by the parent's 90 degrees and put it somewhere other than (10, 0,
    // 5).
    SceneObject& copy = assets.instantiate(assets.loadTemplate("characters/robot"), Vec3(10, 0, 5),
                                           math::kIdentity, &parent.transform());
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    // A tolerance is needed because the world position passes through the parent's rotation, which
    // rounds.
    EXPECT_LT(glm::distance(copy.transform().position(), Vec3(10, 0, 5)), 1e-4f);
    EXPECT_LT(math::angle(copy.transform().rotation(), math::kIdentity), 1e-3f);
}

TEST_F(AssetLibraryTest, NestedInstancesTakeTheirOverrides) {
    SceneObject& level = assets.loadTemplate("levels/level-a");
    SceneObject& robot = assets.loadTemplate("characters/robot");
    SceneObject& girl = child(level, "Girl").sceneObject();
    SceneObject& arm = child(girl, "Body/Arm").sceneObject();
    auto& girlHolder = *girl.getComponent<Holder>();
    auto& levelHolder = *level.getComponent<Holder>();

    EXPECT_EQ(girl.transform().localPosition(), Vec3(0, 0, 2));
    // The override's 5 replaces the template's own 1, which is checked again at the end.
    EXPECT_EQ(arm.getComponent<Target>()->hits, 5);
    EXPECT_EQ(arm.tag(), "Hand");
    EXPECT_EQ(girlHolder.label, "girl");
    // A reference set by an override may leave the instance: the box belongs to the level, not to
    // Girl.
    EXPECT_EQ(girlHolder.other.get(), &child(level, "Props/Box").sceneObject());
    EXPECT_EQ(girlHolder.target.get(), arm.getComponent<Target>());  // in-tree ref of the copy
    EXPECT_EQ(levelHolder.target.get(), arm.getComponent<Target>());
    // These two point at the loaded template, not at a copy of it. Comparing addresses works
    // because a template is loaded only once.
    EXPECT_EQ(levelHolder.any.get(), robot.getComponent<Holder>());  // template references
    EXPECT_EQ(levelHolder.other.get(), &robot);
    // The template itself is untouched by the overrides.
    EXPECT_EQ(child(robot, "Body/Arm").sceneObject().getComponent<Target>()->hits, 1);
    EXPECT_EQ(robot.getComponent<Holder>()->label, "robot");
}

TEST_F(AssetLibraryTest, ValuesWrittenOnATemplateShowInLaterInstances) {
    SceneObject& robot = assets.loadTemplate("characters/robot");
    Ref<Holder> onTemplate = robot.getComponent<Holder>();
    // Made before the edits below. It has to keep the old label and calls, which shows that a copy
    // shares neither with its template.
    SceneObject& before = assets.instantiate(robot);
    onTemplate->label = "changed";
    onTemplate->onFire.persistentCalls().clear();
    SceneObject& after = assets.instantiate(robot);
    EXPECT_EQ(before.getComponent<Holder>()->label, "robot");
    EXPECT_EQ(after.getComponent<Holder>()->label, "changed");
    EXPECT_TRUE(after.getComponent<Holder>()->onFire.empty());
    EXPECT_FALSE(before.getComponent<Holder>()->onFire.empty());
}

TEST_F(AssetLibraryTest, LoadSceneReplacesTheSceneAndKeepsMarkedRoots) {
    // Not marked to survive a scene change, so it must be gone from the root count below.
    world.createObject("Old");
    assets.loadScene("main");
    ASSERT_EQ(world.roots().size(), 3u);
    EXPECT_EQ(world.roots()[0]->name(), "Manager");
    SceneObject* stage = world.find("Stage");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getComponent<Holder>()->other.get(), world.find("Lights"));
    // The order matters here: one object gets both awake and onEnable before the next object gets
    // awake.
    EXPECT_THAT(Recorder::journal,
                ElementsAre("Manager.awake", "Manager.onEnable", "Stage.awake", "Stage.onEnable"));

    assets.loadScene("other");
    std::vector<std::string> names;
    for (const auto& root : world.roots()) {
        names.push_back(root->name());
    }
    // Manager came with the previous scene and survives this load, while Stage does not. Kept
    // roots come before the new ones.
    EXPECT_THAT(names, ElementsAre("Manager", "Menu"));
}

TEST_F(AssetLibraryTest, ABadSceneLeavesTheCurrentSceneAlone) {
    assets.loadScene("other");
    // Both loads fail, one on a bad scene and one on a missing scene. Menu can only survive if the
    // current roots are left in place until the new scene has been read.
    EXPECT_THROW(assets.loadScene("broken"), ContentError);
    EXPECT_THROW(assets.loadScene("absent"), ContentError);
    ASSERT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots()[0]->name(), "Menu");
}

// One row of the error table. The path is a JSON pointer and must match exactly, while the reason
// only has to occur in the message. An empty path means the error belongs to the file as a whole,
// as with malformed JSON or an absent file.
struct ErrorCase {
    const char* name;
    const char* path;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase. Without it a parameter would be printed as raw bytes.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) {
    *out << errorCase.name;
}

class ContentErrorTest : public AssetLibraryTest,
                         public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ContentErrorTest, NamesFilePathAndReasonAndLoadsNothing) {
    const ErrorCase& expected = GetParam();
    try {
        assets.loadTemplate(expected.name);
        // Reached only when nothing was thrown, which would otherwise pass unnoticed.
        FAIL() << "loaded " << expected.name;
    } catch (const ContentError& error) {
        EXPECT_THAT(error.file(), HasSubstr(std::string(expected.name) + ".json"));
        EXPECT_EQ(error.path(), expected.path);
        EXPECT_THAT(error.reason(), HasSubstr(expected.reason));
        // The reason must also be part of what(), for callers that print just the exception text.
        EXPECT_THAT(error.what(), HasSubstr(expected.reason));
    }
    EXPECT_TRUE(world.roots().empty());
    // The second load must fail again. A template stored before it was read to the end would be
    // returned here without an error.
    EXPECT_THROW(assets.loadTemplate(expected.name), ContentError);  // not cached half-read
}

// Each row names a template that must fail. Indices in the paths count from 0, and "~1" is the
// JSON pointer escape for a slash inside a key, so "/children/0/set/Body~1Leg" means the entry
// "Body/Leg" under "set".
INSTANTIATE_TEST_SUITE_P(
    Files, ContentErrorTest,
    ::testing::Values(
        ErrorCase{"errors/malformed", "", "malformed JSON: line 2, column"},
        ErrorCase{"errors/unknown-type", "/children/1/components/0/type",
                  "unknown component type 'Nope'"},
        ErrorCase{"errors/unknown-field", "/components/0/sped", "unknown field 'sped' of Holder"},
        ErrorCase{"errors/wrong-type", "/children/0/components/0/speed",
                  "expected a number, got a string"},
        ErrorCase{"errors/dangling-ref", "/components/0/target/ref",
                  "reference 'Nowhere' points nowhere"},
        ErrorCase{"errors/above-root-ref", "/components/0/other/ref",
                  "reference '../Outside' points nowhere"},
        ErrorCase{"errors/missing-template", "/children/0/instance",
                  "template 'characters/ghost' not found"},
        ErrorCase{"errors/bad-enum", "/components/0/mood",
                  "'Sleepy' is not a value of Mood (Calm, Happy, Angry)"},
        ErrorCase{"errors/bad-list-element", "/components/0/weights/1",
                  "expected a number, got a string"},
        ErrorCase{"errors/bad-method", "/components/0/onFire/0/method",
                  "Target has no callable method 'fly'"},
        ErrorCase{"errors/call-needs-arg", "/components/0/onFire/0",
                  "method 'setValue' takes a float and the event passes nothing"},
        ErrorCase{"errors/wrong-component", "/components/0/target/component",
                  "Holder on 'Root' is not the kind of component this field holds"},
        ErrorCase{"errors/self-instance", "/children/0/instance",
                  "template 'errors/self-instance' includes itself"},
        ErrorCase{"errors/bad-set-path", "/children/0/set/Body~1Leg",
                  "no object 'Body/Leg' in template 'characters/robot'"},
        ErrorCase{"errors/unknown-key", "/compnents", "unknown key 'compnents'"},
        ErrorCase{"errors/transform-component", "/components/0/type",
                  "every object has a Transform"},
        ErrorCase{"errors/unknown-layer", "/layer", "unknown layer 'Nope'"},
        ErrorCase{"errors/bad-name", "/children/0/name", "an object name must not be empty"},
        ErrorCase{"errors/int-out-of-range", "/components/0/count", "out of range for an int"},
        ErrorCase{"errors/gradient-time", "/components/0/shade/1/time",
                  "a gradient key's time lies within [0, 1], got 1.5"},
        ErrorCase{"errors/absent", "", "file not found"},
        ErrorCase{"errors/number-overflow", "",
                  "malformed JSON: line 3, column 48: the number 1e999 is out of range"},
        ErrorCase{"errors/deep-nesting", "",
                  "malformed JSON: line 3, column 303: nested deeper than 256 levels"}));

TEST_F(AssetLibraryTest, AnErrorInsideANestedTemplateNamesThatFileAndWhereItIsUsed) {
    try {
        assets.loadTemplate("errors/nested-bad");
        FAIL();
    } catch (const ContentError& error) {
        // File and path name the inner template, where the mistake is. The place that uses it is
        // only added to the reason, so both ends can be found from one error.
        EXPECT_THAT(error.file(), HasSubstr("errors/unknown-field.json"));
        EXPECT_EQ(error.path(), "/components/0/sped");
        EXPECT_THAT(error.reason(), HasSubstr("used by"));
        EXPECT_THAT(error.reason(), HasSubstr("nested-bad.json at /children/1/instance"));
    }
}

TEST_F(AssetLibraryTest, TemplateNamesStayInsideTheContentRoot) {
    // These names climb out of the root, are absolute, or hold an empty or "." segment. The reason
    // checked below is about the name itself, so it must not turn into "file not found".
    for (const char* name : {"../secret", "/etc/passwd", "levels//a", "", "a/./b"}) {
        try {
            assets.loadTemplate(name);
            FAIL() << name;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.reason(), HasSubstr("relative path under the content root")) << name;
        }
    }
}

}  // namespace
}  // namespace engine::testing
