// The setter components: animator values with optional tweens and restores, material colours,
// hierarchy moves, layers, render queues, and what each does when its template left a target
// out.

#include "authoring/setters/AssignLayer.h"
#include "authoring/setters/AssignMeshAtAwake.h"
#include "authoring/setters/ResetChildPositionAndMoveParent.h"
#include "authoring/setters/SetAnimationBool.h"
#include "authoring/setters/SetAnimationFloatParameter.h"
#include "authoring/setters/SetAnimatorSpeed.h"
#include "authoring/setters/SetAnimatorTime.h"
#include "authoring/setters/SetGrandparentAsParent.h"
#include "authoring/setters/SetKinematic.h"
#include "authoring/setters/SetLightIntensity.h"
#include "authoring/setters/SetParent.h"
#include "authoring/setters/SetRendererMaterial.h"
#include "authoring/setters/SetRendererMaterialColor.h"
#include "authoring/setters/SetRendererMaterialSprite.h"
#include "authoring/setters/SetTransformation.h"
#include "authoring/setters/TriggerAnimation.h"
#include "engine/anim/AnimationLoader.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameBoot.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/support/TestData.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using engine::Vec3;

constexpr float kNear = 1e-4f;

// Two vectors match when the length of their difference is below the tolerance, so the error is
// judged over all axes together. The empty description lets gmock word the failure from the
// matcher's name.
MATCHER_P(NearVec, expected, "") {
    return glm::length(arg - expected) < 1e-4f;
}

// A setter is made inactive, given its fields and then activated, so the activation is the
// enabling under test. Switching it off and on with `setEnabled` repeats the enabling with changed
// fields.
class SettersOnEnableTest : public AuthoringFixture {
protected:
    /// An animator with a bool "Run", a float "Blend", and a trigger "Jump" that takes Idle to
    /// Wave at once; the states have no clips (each lasts 1 s).
    engine::Animator& animator() {
        static constexpr const char* kController = R"({
            "parameters": [ { "name": "Run", "type": "bool" }, { "name": "Blend", "type": "float" },
                            { "name": "Jump", "type": "trigger" } ],
            "layers": [ { "states": [
                { "name": "Idle", "transitions": [ { "to": "Wave", "duration": 0,
                    "conditions": [ { "parameter": "Jump", "mode": "if" } ] } ] },
                { "name": "Wave" } ] } ] })";
        auto& made = object("Girl").addComponent<engine::Animator>();
        made.setRuntimeAnimatorController(
            engine::AnimationLoader::parseController(kController, "girl.json"));
        return made;
    }
    // Gives the hash of the state's name on the first layer, to be compared with `stringToHash` of
    // the expected name.
    int currentState(const engine::Animator& target) const {
        return target.getCurrentAnimatorStateInfo(0).shortNameHash;
    }
    /// A MeshRenderer using `material` as given (shared).
    engine::MeshRenderer& renderer(const std::string& name,
                                   std::shared_ptr<engine::Material> material) {
        auto& made = object(name).addComponent<engine::MeshRenderer>();
        // The renderer keeps the very material it is given, so a test can tell whether a setter
        // changed that one or gave the renderer a copy.
        made.setSharedMaterial(std::move(material));
        return made;
    }
};

TEST_F(SettersOnEnableTest, AnimatorSpeedIsSetAtOnceOrFadedFromTheCurrentOrTheGivenSpeed) {
    // A duration of 0 sets the speed at once. A `fromSpeed` of -1 stands for the current speed, so
    // the tween runs from 2 to 4 and passes 3 halfway. With 0, a valid start, the speed drops to 0
    // on enabling and passes 2 halfway.
    struct Case {
        float duration, fromSpeed;
        float atEnable, halfWay;  // the speed right after enabling and 0.5 s later
    };
    // The animator runs at 2 and the target speed is 4, tweened linearly.
    for (Case c : {Case{0, -1, 4, 4}, Case{1, -1, 2, 3}, Case{1, 0, 0, 2}}) {
        SCOPED_TRACE(::testing::Message() << "duration " << c.duration << " from " << c.fromSpeed);
        auto& target = object("Animated").addComponent<engine::Animator>();
        target.setSpeed(2);
        auto& setter = inactive<SetAnimatorSpeed>("Setter");
        setter.animator = &target;
        setter.speed = 4;
        setter.duration = c.duration;
        setter.optionalFromSpeed = c.fromSpeed;

        setter.sceneObject().setActive(true);
        EXPECT_FLOAT_EQ(target.speed(), c.atEnable);
        // The speed before enabling is recorded, even in the case that starts its tween from a
        // given speed.
        EXPECT_FLOAT_EQ(setter.originalSpeed, 2);
        world.frames(4, kEighth);
        EXPECT_NEAR(target.speed(), c.halfWay, 0.01f);
        // The nine frames add up to 1.125 s, one frame past the end of the tween, so the final
        // value can be compared without a tolerance for timing.
        world.frames(5, kEighth);
        EXPECT_FLOAT_EQ(target.speed(), 4);
    }
}

TEST_F(SettersOnEnableTest, AnimatorSpeedRestoresTheSpeedReadAtTheLastEnablingOnlyWhenAsked) {
    auto& target = object("Animated").addComponent<engine::Animator>();
    auto& setter = inactive<SetAnimatorSpeed>("Setter");
    setter.animator = &target;
    setter.speed = 3;
    setter.unassignOnDisable = true;

    setter.sceneObject().setActive(true);
    setter.setEnabled(false);
    // Back to 1, the animator's speed before it was enabled.
    EXPECT_FLOAT_EQ(target.speed(), 1);

    // The speed changes while the setter is off. The next enabling must read it afresh, or
    // disabling would bring back the 1 of the first round.
    target.setSpeed(0.5f);
    setter.setEnabled(true);
    EXPECT_FLOAT_EQ(target.speed(), 3);
    setter.setEnabled(false);
    EXPECT_FLOAT_EQ(target.speed(), 0.5f) << "the speed of the second enabling";

    // Without the flag, disabling leaves the 3 in place.
    setter.unassignOnDisable = false;
    setter.setEnabled(true);
    setter.setEnabled(false);
    EXPECT_FLOAT_EQ(target.speed(), 3);
}

TEST_F(SettersOnEnableTest, AnimationBoolIsSetOnEnableAndInvertedOnDisableBehindTheFlag) {
    engine::Animator& target = animator();
    auto& setter = inactive<SetAnimationBool>("Setter");
    setter.animator = &target;
    setter.paramName = "Run";
    setter.value = true;
    setter.turnOnApplyRootMotion = true;
    setter.unassignOnDisable = true;

    setter.sceneObject().setActive(true);
    EXPECT_TRUE(target.getBool("Run"));
    EXPECT_TRUE(target.applyRootMotion());
    // Disabling writes the opposite of `value`, here false, and needs no memory of what the
    // parameter was before.
    setter.setEnabled(false);
    EXPECT_FALSE(target.getBool("Run"));
    EXPECT_TRUE(target.applyRootMotion()) << "root motion is not restored";
}

TEST_F(SettersOnEnableTest, FloatParameterTweensOnEnableButSetValueActsAtOnce) {
    engine::Animator& target = animator();
    auto& setter = inactive<SetAnimationFloatParameter>("Setter");
    setter.animator = &target;
    setter.parameterName = "Blend";
    setter.value = 1;
    setter.duration = 1;

    setter.sceneObject().setActive(true);
    // Enabling just starts the tween, from the parameter's current 0, so nothing has moved yet.
    // Half a second later it is at 0.5.
    EXPECT_FLOAT_EQ(target.getFloat("Blend"), 0);
    world.frames(4, kEighth);
    EXPECT_NEAR(target.getFloat("Blend"), 0.5f, 0.01f);
    world.frames(5, kEighth);
    EXPECT_FLOAT_EQ(target.getFloat("Blend"), 1);

    // Bypasses the duration of 1 s: the parameter changes without a frame in between, and the
    // field is updated to match.
    setter.setValue(0.25f);
    EXPECT_FLOAT_EQ(target.getFloat("Blend"), 0.25f);
    EXPECT_FLOAT_EQ(setter.value, 0.25f);
}

TEST_F(SettersOnEnableTest, TriggerWithBothRootMotionFlagsFiresTheTriggerAndLeavesRootMotionOff) {
    engine::Animator& target = animator();
    // Root motion starts on, so finding it off afterwards shows that the turning off has been
    // carried out and that it wins over the other flag.
    target.setApplyRootMotion(true);
    auto& trigger = inactive<TriggerAnimation>("Trigger");
    trigger.animator = &target;
    trigger.triggerName = "Jump";
    trigger.turnOnApplyRootMotion = true;
    trigger.turnOffApplyRootMotion = true;

    trigger.sceneObject().setActive(true);
    EXPECT_FALSE(target.applyRootMotion());
    // The trigger is only set on enabling; the animator needs a frame to take the transition,
    // which has a duration of 0 and is complete at once.
    world.frame();
    EXPECT_EQ(currentState(target), engine::Animator::stringToHash("Wave"));
}

TEST_F(SettersOnEnableTest, AnimatorTimePlaysTheStateFromThereAndFreezesIt) {
    engine::Animator& target = animator();
    auto& setter = inactive<SetAnimatorTime>("Setter");
    setter.animator = &target;
    setter.animationName = "Wave";
    // The time is a fraction of the state's length, as the comparison with `normalizedTime` shows.
    setter.time = 0.25f;

    setter.sceneObject().setActive(true);
    // Ten frames would carry a running state well past 0.25, so the unchanged time proves the
    // freeze and not just the starting point.
    world.frames(10);
    EXPECT_EQ(currentState(target), engine::Animator::stringToHash("Wave"));
    EXPECT_NEAR(target.getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, kNear);
    EXPECT_FLOAT_EQ(target.speed(), 0);

    // Moves within the same state while the speed stays 0; the frame lets the animator take up the
    // new time.
    setter.setTime(0.75f);
    world.frame();
    EXPECT_NEAR(target.getCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, kNear);
}

TEST_F(SettersOnEnableTest, MaterialColorKeepsIgnoredChannelsAndChangesThisRendererOnly) {
    auto shared = std::make_shared<engine::Material>();
    shared->setColor({0.2f, 0.4f, 0.6f, 0.5f});
    struct Case {
        bool ignoreR, ignoreG, ignoreB, ignoreA;
        engine::Color expected;
    };
    // An ignored channel keeps the renderer's own value. In the second case red and blue stay at
    // 0.2 and 0.6, while green and alpha take 0 and 1 from the setter's colour.
    for (Case c : {Case{false, false, false, true, {1, 0, 0, 0.5f}},
                   Case{true, false, true, false, {0.2f, 0, 0.6f, 1}},
                   Case{false, false, false, false, {1, 0, 0, 1}}}) {
        auto& painted = renderer("Painted", shared);
        auto& setter = inactive<SetRendererMaterialColor>("Setter");
        setter.renderer = &painted;
        setter.color = {1, 0, 0, 1};
        setter.ignoreR = c.ignoreR;
        setter.ignoreG = c.ignoreG;
        setter.ignoreB = c.ignoreB;
        setter.ignoreA = c.ignoreA;

        setter.sceneObject().setActive(true);
        EXPECT_EQ(painted.sharedMaterial()->color(), c.expected);
        // The shared material must keep its colour, because the next case starts from it again and
        // other renderers may use it. The setter therefore has to work on a copy that belongs to
        // this renderer.
        EXPECT_EQ(shared->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    }
}

TEST_F(SettersOnEnableTest, MaterialColorWithADurationReachesTheTargetThroughATween) {
    auto& painted = renderer("Painted", std::make_shared<engine::Material>());
    auto& setter = inactive<SetRendererMaterialColor>("Setter");
    setter.renderer = &painted;
    setter.color = {0, 0, 1, 1};
    setter.duration = 0.5f;

    setter.sceneObject().setActive(true);
    // Still the default white: with a duration, enabling does not touch the colour itself.
    EXPECT_EQ(painted.sharedMaterial()->color(), engine::Color::white());
    // Five frames make 0.625 s, past the tween's 0.5 s, so the target colour must be met exactly.
    world.frames(5, kEighth);
    EXPECT_EQ(painted.sharedMaterial()->color(), engine::Color(0, 0, 1, 1));
}

TEST_F(SettersOnEnableTest, RendererMaterialGivesTheRendererItsOwnCopyOfTheChosenMaterial) {
    auto red = std::make_shared<engine::Material>();
    red->setColor({1, 0, 0, 1});
    auto& holder = renderer("Red holder", red);
    auto& painted = renderer("Painted", std::make_shared<engine::Material>());
    auto& setter = inactive<SetRendererMaterial>("Setter");
    // The material is chosen by naming a renderer that holds it, not by naming the material
    // itself.
    setter.material = &holder;
    setter.renderer = &painted;

    setter.sceneObject().setActive(true);
    EXPECT_EQ(painted.sharedMaterial()->color(), engine::Color(1, 0, 0, 1));
    // Painting the renderer after the copy is the real test: if both shared one material, the red
    // one would turn white here.
    painted.material()->setColor(engine::Color::white());
    EXPECT_EQ(red->color(), engine::Color(1, 0, 0, 1)) << "the chosen material is not shared";
}

TEST_F(SettersOnEnableTest, LightIntensityAlwaysTweensEvenWithNoDuration) {
    auto& light = object("Lamp").addComponent<engine::Light>();
    auto& setter = inactive<SetLightIntensity>("Setter");
    setter.light = &light;
    setter.intensity = 3;

    setter.sceneObject().setActive(true);
    // Even with no duration the change goes through a tween, so the light keeps its default of 1
    // until the next frame.
    EXPECT_FLOAT_EQ(light.intensity(), 1) << "not before the tween's first step";
    world.frame();
    EXPECT_FLOAT_EQ(light.intensity(), 3);
}

TEST_F(SettersOnEnableTest, GrandparentAsParentWalksUpOrDoesNothingWhenTheChainEnds) {
    // Root/Middle/Inner/Moved, each level one unit further along x.
    struct Case {
        const char* moved;
        int grandCount;
        const char* newParent;  // nullptr: left where it was
    };
    // The count goes up from the present parent, Inner: 1 gives Middle, 2 gives Root, and 0 gives
    // Inner again, so nothing changes. 3 would go past Root, and then the object stays where it
    // was. For Middle, a count of 1 already passes the top, and Root has no parent to start from.
    for (Case c :
         {Case{"Root/Middle/Inner/Moved", 1, "Middle"}, Case{"Root/Middle/Inner/Moved", 2, "Root"},
          Case{"Root/Middle/Inner/Moved", 0, "Inner"}, Case{"Root/Middle/Inner/Moved", 3, nullptr},
          Case{"Root/Middle", 1, nullptr}, Case{"Root", 1, nullptr}}) {
        SCOPED_TRACE(::testing::Message() << c.moved << " by " << c.grandCount);
        engine::SceneObject& root = object("Root");
        engine::Transform* parent = &root.transform();
        for (const char* name : {"Middle", "Inner", "Moved"}) {
            // The loop variable moves down with each new object, so the next one becomes its
            // child.
            parent = &object(name, parent).transform();
            parent->setLocalPosition({1, 0, 0});
        }
        // `find` searches below the root, so the leading "Root/", five characters, is cut off. The
        // root cannot be found that way and is picked separately.
        engine::Transform& moved = std::string(c.moved) == "Root"
                                       ? root.transform()
                                       : *root.transform().find(std::string(c.moved).substr(5));
        engine::Transform* before = moved.parent();
        // Noted before the move: whatever the new parent, the object must stay in the same place
        // in the world.
        Vec3 placed = moved.position();
        auto& setter = inactive<SetGrandparentAsParent>("Setter");
        setter.optionalTransform = &moved;
        setter.grandCount = c.grandCount;

        setter.sceneObject().setActive(true);
        if (c.newParent) {
            ASSERT_NE(moved.parent(), nullptr);
            EXPECT_EQ(moved.parent()->name(), c.newParent);
        } else {
            EXPECT_EQ(moved.parent(), before);
        }
        EXPECT_THAT(moved.position(), NearVec(placed));
        // The whole tree goes, so the next case builds its own with the same names.
        world.destroyImmediate(root);
    }
}

TEST_F(SettersOnEnableTest, GrandparentAsParentMovesItsOwnObjectWhenNoTransformIsGiven) {
    engine::Transform& top = object("Top").transform();
    engine::Transform& middle = object("Middle", &top).transform();
    engine::SceneObject& self = object("Self", &middle);
    // Switched off before the component is added, so the move happens when the object is activated
    // below and not on adding.
    self.setActive(false);
    self.addComponent<SetGrandparentAsParent>();

    self.setActive(true);
    // With neither a transform nor a count given, the component moves its own object up by one,
    // from Middle to Top.
    EXPECT_EQ(self.transform().parent(), &top);
}

TEST_F(SettersOnEnableTest, SetParentKeepsTheWorldPlacementOrTheOldLocalPosition) {
    for (bool keepLocal : {false, true}) {
        engine::Transform& oldParent = object("Old").transform();
        engine::Transform& newParent = object("New").transform();
        newParent.setPosition({5, 0, 0});
        engine::Transform& child = object("Child", &oldParent).transform();
        child.setLocalPosition({1, 0, 0});
        auto& setter = inactive<SetParent>("Setter");
        setter.parent = &newParent;
        setter.child = &child;
        setter.keepSameLocalPosition = keepLocal;

        setter.sceneObject().setActive(true);
        EXPECT_EQ(child.parent(), &newParent);
        // Keeping the world placement leaves the child at x = 1. Keeping the local position of 1
        // under a parent at 5 puts it at x = 6.
        EXPECT_THAT(child.position(), NearVec(keepLocal ? Vec3(6, 0, 0) : Vec3(1, 0, 0)));
    }
}

TEST_F(SettersOnEnableTest, ResetChildMovesTheParentByTheChildsWorldPosition) {
    engine::Transform& parent = object("Parent").transform();
    parent.setPosition({1, 0, 0});
    engine::Transform& child = object("Child", &parent).transform();
    child.setLocalPosition({2, 0, 1});
    auto& setter = inactive<ResetChildPositionAndMoveParent>("Setter");
    setter.parent = &parent;
    setter.child = &child;

    setter.sceneObject().setActive(true);
    // The child stands at (3, 0, 1) in the world, and this is added to the parent's own (1, 0, 0),
    // giving (4, 0, 1). The child's local position is then cleared, so it ends at the same point
    // as the parent.
    EXPECT_THAT(parent.position(), NearVec(Vec3(4, 0, 1)));
    EXPECT_THAT(child.localPosition(), NearVec(Vec3(0)));
}

TEST_F(SettersOnEnableTest, TransformationCopiesThePlacementWhenItStartsAtOnceOrOverTime) {
    for (float duration : {0.0f, 0.5f}) {
        SCOPED_TRACE(duration);
        engine::Transform& target = object("Target").transform();
        auto& setter = inactive<SetTransformation>("Marker");
        setter.target = &target;
        setter.animationDuration = duration;
        // The setter's own transform is the model: the target takes over its position, rotation
        // and scale.
        engine::Transform& marker = setter.transform();
        marker.setPosition({1, 2, 3});
        marker.setEulerAngles({0, 90, 0});
        marker.setLocalScale(Vec3(2));

        setter.sceneObject().setActive(true);
        // Activating is not enough. The copying begins on the first frame, unlike in the setters
        // that act on enabling.
        EXPECT_THAT(target.position(), NearVec(Vec3(0))) << "nothing before it starts";
        // One frame is enough without a duration. Otherwise six frames make 0.75 s, past the 0.5 s
        // of the animation.
        world.frames(duration == 0 ? 1 : 6, kEighth);
        EXPECT_THAT(target.position(), NearVec(Vec3(1, 2, 3)));
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(glm::abs(glm::dot(target.rotation(), marker.rotation())), 1, kNear);
        EXPECT_THAT(target.localScale(), NearVec(Vec3(2)));
    }
}

TEST_F(SettersOnEnableTest, AssignLayerSetsTheWholeSubtreeAndRefusesALayerOutsideTheTable) {
    engine::SceneObject& self = object("Self");
    engine::SceneObject& child = object("Child", &self.transform());
    engine::SceneObject& grandchild = object("Grandchild", &child.transform());
    self.setActive(false);
    auto& assign = self.addComponent<AssignLayer>();
    assign.layer = 8;

    self.setActive(true);
    // The component sits on the top object alone, yet the layer has to reach children at any
    // depth, hence the grandchild.
    for (engine::SceneObject* node : {&self, &child, &grandchild}) {
        EXPECT_EQ(node->layer(), 8) << node->name();
    }

    assign.layer = 256;  // a mask of layer 8, not an index
    // The layer is applied on enabling, so the setter is switched off and on to try the new value.
    assign.setEnabled(false);
    assign.setEnabled(true);
    // The refused value leaves the earlier layer in place; it is neither cut to the range nor read
    // as a mask.
    EXPECT_EQ(grandchild.layer(), 8);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "AssignLayer on 'Self' has layer 256, outside 0..31; no layer is "
                             "changed"));
}

TEST_F(SettersOnEnableTest, AssignMeshGivesTheFilterItsOwnCopyAndKeepsItWhenTheMeshIsMissing) {
    auto& cubes = world.service<engine::MeshLibrary>();
    engine::SceneObject& self = object("Self");
    self.setActive(false);
    auto& filter = self.addComponent<engine::MeshFilter>();
    self.addComponent<AssignMeshAtAwake>().mesh = "Cube";

    self.setActive(true);
    ASSERT_NE(filter.sharedMesh(), nullptr);
    // A different mesh object with the same vertices: the filter has a copy, so changing its mesh
    // cannot alter the one in the library.
    EXPECT_NE(filter.sharedMesh(), cubes.load("Cube"));
    EXPECT_EQ(filter.sharedMesh()->vertices(), cubes.load("Cube")->vertices());

    auto& missing = self.addComponent<AssignMeshAtAwake>();
    auto kept = filter.sharedMesh();
    missing.mesh = "meshes/no-such-mesh";
    // Called directly, so the missing mesh is looked up now, on an object that has long been
    // awake.
    missing.awake();
    EXPECT_EQ(filter.sharedMesh(), kept);
    // A mesh that cannot be loaded is reported as an error, and the filter keeps what it had
    // instead of being emptied.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST_F(SettersOnEnableTest, ASetterWithoutItsTargetWarnsAndSetsNothing) {
    auto& target = object("Animated").addComponent<engine::Animator>();  // no controller
    auto& time = inactive<SetAnimatorTime>("Time");
    time.animator = &target;
    time.sceneObject().setActive(true);
    // The animator is there but has no controller. The setter must stop before it freezes the
    // speed at 0, so the speed is still 1.
    EXPECT_FLOAT_EQ(target.speed(), 1);

    inactive<SetAnimatorSpeed>("Speed").sceneObject().setActive(true);
    inactive<TriggerAnimation>("Trigger").sceneObject().setActive(true);
    inactive<SetRendererMaterialColor>("Color").sceneObject().setActive(true);
    inactive<SetRendererMaterialSprite>("Sprite").sceneObject().setActive(true);
    inactive<SetParent>("Parent").sceneObject().setActive(true);
    inactive<SetKinematic>("Kinematic").sceneObject().setActive(true);
    inactive<SetTransformation>("Transformation").sceneObject().setActive(true);
    // Some setters, SetTransformation among them, do their work on the first frame and not on
    // enabling, so their warnings need this frame.
    world.frame();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "SetAnimatorTime on 'Time': the animator has no controller; nothing "
                             "is set"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "SetParent on 'Parent' has no parent; it does nothing"));
    // The exact count catches a setter that stays silent as well as one that repeats itself. On a
    // failure the collected texts are printed, which shows which of the two it was.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 9)
        << ::testing::PrintToString(log.texts(engine::LogLevel::Warning));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(SettersOnEnableTest, ATemplateOfSettersLoadsAndActsInTreeOrder) {
    // The types have to be registered before the template is loaded, so that the components it
    // names can be created.
    GameBoot::registerGameTypes(world.service<engine::TypeRegistry>());
    auto& assets = world.service<engine::AssetLibrary>();
    assets.setContentRoot(engine::testing::testData("authoring"));
    engine::SceneObject& root = assets.instantiate(assets.loadTemplate("setters"));
    using engine::testing::componentAt;
    // Read straight after instantiating, without a frame, so the render queue was already raised
    // while the tree was being woken.
    EXPECT_EQ(componentAt<engine::MeshRenderer>(root, "Glass").sharedMaterial()->renderQueue(),
              3100)
        << "raised although the renderer woke after the setter";

    // The setters below this object wait for it to be activated. Nine frames, 1.125 s, then give
    // their tweens time to finish.
    root.transform().find("Script")->sceneObject().setActive(true);
    world.frames(9, kEighth);
    EXPECT_EQ(componentAt<engine::MeshRenderer>(root, "Mask").sharedMaterial()->renderQueue(),
              3002);
    auto& line = componentAt<engine::LineRenderer>(root, "Line");
    // The first point of the line has the start colour, red, and the second the end colour, blue.
    EXPECT_EQ(line.colorAt(0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(line.colorAt(1), engine::Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(componentAt<engine::Animator>(root, "Girl").speed(), 0.5f);
    // No warning means that the setters in the template found their targets, since a setter
    // without one would have logged it.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace posegame::testing
