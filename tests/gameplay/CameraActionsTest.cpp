/*
 * Runs the camera action components against the fixture's camera and its CameraMultiTarget. Most
 * are built on an inactive object, configured and then activated, because enabling is what makes
 * them act. The tests then read the camera or the framing directly, at once for immediate changes
 * and after some frames for tweens, and several disable the component to see the old value return.
 * The animator tests add small rigs below a level object and compare the resulting target list,
 * order included.
 */
#include "engine/anim/Animator.h"
#include "engine/input/ScriptedInput.h"
#include "engine/puppet/Puppet.h"
#include "gameplay/camera/AssignAllActiveAnimatorLimbsToCameraMultiTarget.h"
#include "gameplay/camera/AssignAllActiveAnimatorsToCameraMultiTarget.h"
#include "gameplay/camera/CameraMultiTargetDefinition.h"
#include "gameplay/camera/CheckCamera.h"
#include "gameplay/camera/FadeCameraMultiTarget.h"
#include "gameplay/camera/LookCamera.h"
#include "gameplay/camera/MoveCameraTo.h"
#include "gameplay/camera/RemoveGameObjectFromCameraDefinition.h"
#include "gameplay/camera/SetCameraColor.h"
#include "gameplay/camera/SetCameraCullingMask.h"
#include "gameplay/camera/SetCameraDampingSpeed.h"
#include "gameplay/camera/SetCameraFieldOfView.h"
#include "gameplay/camera/SetCameraPadding.h"
#include "gameplay/camera/SetCameraSmoothTime.h"
#include "gameplay/camera/SetCameraTargetUpdateType.h"
#include "gameplay/camera/SyncTransformWithCamera.h"
#include "shell/level/Level.h"
#include "tests/gameplay/CameraFixture.h"

namespace posegame::testing {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using Targets = std::vector<Ref<SceneObject>>;

class CameraActionsTest : public CameraFixture {
protected:
    /// A component of type T on a new, inactive object; configure it, then activate the object.
    template <class T>
    T& action(const std::string& name = "Action", engine::Transform* parent = nullptr) {
        // The object is made inactive before the component is added, so the component cannot act
        // on its default fields.
        SceneObject& object = world.createObject(name, parent);
        object.setActive(false);
        return object.addComponent<T>();
    }
    // This switches the object on, not the component's own flag. Tests that disable and enable
    // again use setEnabled on the component for that.
    static void enable(engine::Component& component) { component.sceneObject().setActive(true); }
};

TEST_F(CameraActionsTest, PaddingTweensReachTheirValuesOnlyOnTheChosenSides) {
    // Up is left at its starting 0, while the other three sides start at 1 so that an unwanted
    // write to them would show.
    framing->PaddingLeft = 1;
    framing->PaddingRight = 1;
    framing->PaddingDown = 1;
    auto& padding = action<SetCameraPadding>();
    padding.setUp = true;
    padding.paddingUp = 6;
    padding.setRight = true;
    padding.paddingRight = 3;
    // A value alone does nothing without its matching set flag, so left must stay at 1 even though
    // 9 is given here.
    padding.paddingLeft = 9;  // not chosen
    padding.duration = 0.5f;
    enable(padding);

    // Fifteen frames stand for half of the 0.5 s, that is 60 frames a second. Up goes from 0 to 6,
    // so it should be near 3, and the bounds leave half a unit on either side.
    world.frames(15);
    EXPECT_GT(framing->PaddingUp, 2.5f);  // linear: about half way after half the time
    EXPECT_LT(framing->PaddingUp, 3.5f);
    // Now 35 frames have run, about 0.58 s, so the tween is over and the values must be exact.
    world.frames(20);
    EXPECT_FLOAT_EQ(framing->PaddingUp, 6);
    EXPECT_FLOAT_EQ(framing->PaddingRight, 3);
    EXPECT_EQ(framing->PaddingLeft, 1);
    EXPECT_EQ(framing->PaddingDown, 1);
}

TEST_F(CameraActionsTest, FieldOfViewTweenReachesItsValueAndIsUndoneOnDisable) {
    auto& fov = action<SetCameraFieldOfView>();
    fov.targetFieldOfView = 40;
    fov.duration = 0.25f;
    fov.unassignOnDisable = true;
    enable(fov);
    // Twenty frames are about 0.33 s, enough to finish the tween of 0.25 s.
    world.frames(20);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);

    fov.setEnabled(false);  // back to the value it replaced, at once
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);

    fov.targetFieldOfView = 90;
    fov.setEnabled(true);
    // Three frames cover about a fifth of the tween, so the view is caught on its way from 60 to
    // 90.
    world.frames(3);
    EXPECT_GT(camera->fieldOfView(), 60);
    EXPECT_LT(camera->fieldOfView(), 90);
    fov.setEnabled(false);  // stops the tween too
    // If disabling only restored the value and left the tween running, these frames would carry
    // the field of view on to 90.
    world.frames(20);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
}

TEST_F(CameraActionsTest, BackgroundColourTweensOnTheFirstFrame) {
    auto& colour = action<SetCameraColor>();
    colour.color = engine::Color(1, 0.5f, 0, 1);
    enable(colour);
    // The duration keeps its default here, so the exact comparison below relies on that default
    // ending within 40 frames.
    world.frames(40);

    EXPECT_EQ(camera->backgroundColor(), engine::Color(1, 0.5f, 0, 1));
}

TEST_F(CameraActionsTest, SmoothTimeRemembersWhatItReplacedAndRestoresIt) {
    auto& first = action<SetCameraSmoothTime>("First");
    first.smoothTime = 0.5f;
    first.unassignOnDisable = true;
    auto& second = action<SetCameraSmoothTime>("Second");
    second.smoothTime = 0.9f;
    second.unassignOnDisable = true;
    enable(first);
    enable(second);  // remembers the value the first one set
    EXPECT_EQ(framing->MoveSmoothTime, 0.9f);

    // The undo is nested: the first action remembered 0.19 and the second remembered 0.5. They are
    // therefore disabled in reverse order, which unwinds 0.9 to 0.5 and then to 0.19.
    second.setEnabled(false);
    EXPECT_EQ(framing->MoveSmoothTime, 0.5f);
    first.setEnabled(false);
    EXPECT_EQ(framing->MoveSmoothTime, 0.19f);
}

TEST_F(CameraActionsTest, ReplacedSettingsComeBackOnDisableOnlyWhenAsked) {
    for (bool restore : {true, false}) {
        // The starting values are set again on each pass and differ from what the actions write,
        // so a restored value can be told from one left behind.
        framing->maxPositionDampSpeed = 100;
        framing->updateType = CameraMultiTarget::UpdateType::FixedUpdate;
        camera->setCullingMask(0xFFu);
        auto& damping = action<SetCameraDampingSpeed>();
        damping.maxPositionDampSpeed = 2;
        damping.maxRotationDampSpeed = 3;
        damping.unassignOnDisable = restore;
        auto& update = action<SetCameraTargetUpdateType>();
        update.updateType = CameraMultiTarget::UpdateType::EndOfFrame;
        update.restoreOnDisable = restore;
        auto& mask = action<SetCameraCullingMask>();
        mask.cullingMask = 0x3;
        mask.restoreOnDisable = restore;
        // A braced list in a range-based for needs a single element type, so the three pointers
        // are cast to their common base.
        for (engine::Component* component :
             {static_cast<engine::Component*>(&damping), static_cast<engine::Component*>(&update),
              static_cast<engine::Component*>(&mask)}) {
            enable(*component);
        }
        EXPECT_EQ(framing->maxPositionDampSpeed, 2);
        EXPECT_EQ(framing->maxRotationDampSpeed, 3);
        EXPECT_EQ(framing->updateType, CameraMultiTarget::UpdateType::EndOfFrame);
        EXPECT_EQ(camera->cullingMask(), 0x3u);

        damping.setEnabled(false);
        update.setEnabled(false);
        mask.setEnabled(false);
        // With restoring on, the value from before enabling returns, 100 here. With it off, the
        // action's own value stays, 2 here.
        EXPECT_EQ(framing->maxPositionDampSpeed, restore ? 100 : 2) << restore;
        EXPECT_EQ(framing->maxRotationDampSpeed, restore ? engine::math::kInfinity : 3) << restore;
        EXPECT_EQ(framing->updateType, restore ? CameraMultiTarget::UpdateType::FixedUpdate
                                               : CameraMultiTarget::UpdateType::EndOfFrame)
            << restore;
        EXPECT_EQ(camera->cullingMask(), restore ? 0xFFu : 0x3u) << restore;
        // The rotation speed is not set at the top of the loop, so its starting infinity is put
        // back here. The pass without restoring leaves it at 3.
        framing->maxRotationDampSpeed = engine::math::kInfinity;
    }
}

TEST_F(CameraActionsTest, FadeBlendsTheEightValuesAndKeepsTheTargets) {
    engine::SceneObject& kept = target("Kept", {0, 0, 0});
    framing->SetTargets({&kept});
    auto& fade = action<FadeCameraMultiTarget>();
    auto& from = fade.sceneObject().addComponent<CameraMultiTargetDefinition>();
    auto& to = fade.sceneObject().addComponent<CameraMultiTargetDefinition>();
    from.pitch = 10;
    to.pitch = 30;
    from.paddingLeft = 2;
    to.paddingLeft = 4;
    from.moveSmoothTime = 0.1f;
    to.moveSmoothTime = 0.3f;
    // The end definition names a target of its own to show that fading blends numbers only. The
    // framing must keep the target it had.
    to.cameraGameObjects = {&target("Ignored", {5, 5, 5})};
    fade.from = &from;
    fade.to = &to;
    fade.setTime(0.5f);  // disabled: nothing
    EXPECT_EQ(framing->Pitch, 0);

    enable(fade);
    // One frame has to pass after enabling before the blended definition in current is checked and
    // setTime is used.
    world.frame();
    ASSERT_TRUE(fade.current);
    fade.setTime(0.5f);
    // Half way between the two definitions gives (10 + 30) / 2 = 20 for the pitch, 3 for the left
    // padding and 0.2 for the smooth time.
    EXPECT_FLOAT_EQ(framing->Pitch, 20);
    EXPECT_FLOAT_EQ(framing->PaddingLeft, 3);
    EXPECT_FLOAT_EQ(framing->MoveSmoothTime, 0.2f);
    EXPECT_EQ(framing->_targets, (Targets{&kept}));
    // Time is clamped to the range 0 to 1. At 1.5 the pitch is the end value 30 and does not
    // overshoot to 40, and at -1 it is the start value 10.
    fade.setTime(1.5f);
    EXPECT_FLOAT_EQ(framing->Pitch, 30);
    fade.setTime(-1);
    EXPECT_FLOAT_EQ(framing->Pitch, 10);
}

class AnimatorTargetsTest : public CameraActionsTest {
protected:
    // The camera fixture's constructor has already run, so the world exists when the level object
    // is created in it.
    AnimatorTargetsTest() {
        levelObject = &world.createObject("Level");
        levelObject->addComponent<Level>();
    }
    /// A character with an animator and the five named bones below a hips bone.
    SceneObject& character(const std::string& name, engine::Transform& parent) {
        SceneObject& root = world.createObject(name, &parent);
        root.addComponent<engine::Animator>();
        SceneObject& hips = world.createObject("mixamorig:Hips", &root.transform());
        for (const char* bone : {"mixamorig:LeftFoot", "mixamorig:RightFoot", "mixamorig:LeftHand",
                                 "mixamorig:RightHand", "mixamorig:Head"}) {
            world.createObject(bone, &hips.transform());
        }
        return root;
    }
    // The path is resolved from the character's root, and the result is dereferenced without a
    // check. The name must therefore be one of the five bones that character() puts directly below
    // the hips.
    static Ref<SceneObject> bone(SceneObject& character, const std::string& name) {
        return &character.transform().find("mixamorig:Hips/" + name)->sceneObject();
    }

    SceneObject* levelObject = nullptr;
};

TEST_F(AnimatorTargetsTest, AnimatorsOfTheLevelBecomeTheTargets) {
    SceneObject& a = character("A", levelObject->transform());
    SceneObject& b = character("B", levelObject->transform());
    // An inactive character below the level must not show up among the targets.
    character("Hidden", levelObject->transform()).setActive(false);
    engine::SceneObject& kept = target("Kept", {0, 0, 0});
    framing->SetTargets({&kept});
    auto& assign =
        action<AssignAllActiveAnimatorsToCameraMultiTarget>("Assign", &levelObject->transform());
    assign.keepExistingTargets = true;
    enable(assign);

    // The kept target comes first, followed by the characters in the order they were created below
    // the level.
    EXPECT_EQ(framing->_targets, (Targets{&kept, &a, &b}));
    assign.keepExistingTargets = false;
    // The component acts on being enabled, so it is switched off and on to run again. Without
    // keepExistingTargets the list is built anew and "Kept" drops out.
    assign.setEnabled(false);
    assign.setEnabled(true);
    EXPECT_EQ(framing->_targets, (Targets{&a, &b}));
}

TEST_F(AnimatorTargetsTest, LimbsOfEachCharacterAreAddedOnce) {
    SceneObject& a = character("A", levelObject->transform());
    SceneObject& b = character("B", levelObject->transform());
    a.addComponent<engine::Puppet>();  // a ragdoll on A's rig finds the same bones again
    auto& limbs =
        action<AssignAllActiveAnimatorLimbsToCameraMultiTarget>("Limbs", &levelObject->transform());
    limbs.includeHead = true;
    enable(limbs);

    // The expected order goes character by character, and within each one feet, hands and head,
    // which makes ten targets. The ragdoll on A must not add its bones a second time.
    Targets expected;
    for (SceneObject* rig : {&a, &b}) {
        for (const char* name : {"mixamorig:LeftFoot", "mixamorig:RightFoot", "mixamorig:LeftHand",
                                 "mixamorig:RightHand", "mixamorig:Head"}) {
            expected.push_back(bone(*rig, name));
        }
    }
    EXPECT_EQ(framing->_targets, expected);

    // Leaving the heads out does not remove those already in the list while existing targets are
    // kept, so the same ten remain.
    limbs.includeHead = false;
    limbs.keepExistingTargets = true;
    limbs.generate();
    EXPECT_EQ(framing->_targets, expected);  // all there already
    limbs.keepExistingTargets = false;
    limbs.generate();
    // Starting from an empty list without heads gives four limbs for each of two characters, so
    // eight.
    EXPECT_EQ(framing->_targets.size(), 8u);
}

TEST_F(CameraActionsTest, RemovingAnObjectFromADefinitionCanReassignIt) {
    engine::SceneObject& a = target("A", {0, 0, 0});
    engine::SceneObject& b = target("B", {1, 0, 0});
    auto& definition = world.createObject("Step").addComponent<CameraMultiTargetDefinition>();
    definition.cameraGameObjects = {&a, &b};
    auto& remove = action<RemoveGameObjectFromCameraDefinition>();
    remove.definition = &definition;
    remove.objectToRemove = &a;
    remove.assignToCameraOnRemoval = true;
    enable(remove);

    EXPECT_EQ(definition.cameraGameObjects, (Targets{&b}));
    // The framing had no targets before, so finding B there shows that the shortened definition
    // was assigned when A was removed.
    EXPECT_EQ(framing->_targets, (Targets{&b}));
}

TEST_F(CameraActionsTest, MoveCameraToPutsTheCameraOnTheObject) {
    auto& move = action<MoveCameraTo>();
    // The position of the action's own object is the destination. The camera is there right after
    // enabling, without a frame.
    move.transform().setPosition({3, 4, 5});
    enable(move);

    EXPECT_EQ(cameraObject->transform().position(), Vec3(3, 4, 5));
}

TEST_F(CameraActionsTest, SyncPrefersACameraNamedMainAndFallsBackWithAnError) {
    // The fixture's camera loses "Main" from its name but keeps its tag, so the UI camera can be
    // picked only by its name.
    cameraObject->setName("Camera");
    engine::SceneObject& ui = world.createObject("UI Main Camera");
    ui.addComponent<engine::Camera>();
    auto& sync = action<SyncTransformWithCamera>();
    enable(sync);
    EXPECT_EQ(sync.from, Ref<engine::Transform>(&ui.transform()));
    EXPECT_EQ(sync.to, Ref<engine::Transform>(&sync.transform()));
    // The source moves after the component was enabled, so the match below comes from copying
    // during the frame and not from the moment of enabling.
    ui.transform().setPosition({1, 2, 3});
    world.frame();
    EXPECT_EQ(sync.transform().position(), Vec3(1, 2, 3))
        << "the inherited copy follows the camera";

    // The named camera must be gone before the component is enabled again, hence the immediate
    // destruction. With the other camera inactive too, the new search ends in the fallback and its
    // error.
    world.destroyImmediate(ui);
    cameraObject->setActive(false);
    sync.setEnabled(false);
    sync.setEnabled(true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Main camera not found on scene, using fall back but fix it!"));
}

TEST_F(CameraActionsTest, CheckCameraRaisesThePaddingInsideTheStoreScreen) {
    for (const char* screen : {"UI Store(Clone)", "UI Gameplay(Clone)"}) {
        engine::SceneObject& top = world.createObject(screen);
        // The camera sits two levels below the screen, so the screen's name has to be found
        // further up than the direct parent.
        engine::SceneObject& middle = world.createObject("Panel", &top.transform());
        engine::SceneObject& object = world.createObject("Preview Camera", &middle.transform());
        auto& preview = object.addComponent<CameraMultiTarget>();
        object.addComponent<CheckCamera>();
        world.frame();
        // The two passes differ only in the screen's name, so the 8 depends on that name. Under
        // the other screen the padding stays at 0.
        EXPECT_EQ(preview.PaddingUp, std::string(screen) == "UI Store(Clone)" ? 8 : 0) << screen;
    }
}

TEST_F(CameraActionsTest, LookCameraTurnsWithTheRightMouseButtonAndLiftsOnU) {
    auto& look = world.createObject("Free Look").addComponent<LookCamera>();
    engine::InputScript script;
    using engine::InputEvent;
    using engine::InputEventKind;
    // The first number of an entry is its frame. The first move only sets a known starting point,
    // so the turn is measured from (100, 100) once the button is down.
    script.add(1, InputEvent::mouse(InputEventKind::MouseMove, 0, {100, 100}))
        .add(2, InputEvent::mouse(InputEventKind::MouseDown, 1, {100, 100}))
        .add(3, InputEvent::mouse(InputEventKind::MouseMove, 0, {200, 150}))
        .add(4, InputEvent::mouse(InputEventKind::MouseMove, 0, {200, 1150}))  // far up
        .add(5, InputEvent::mouse(InputEventKind::MouseUp, 1, {200, 1150}))
        .add(6, InputEvent::mouse(InputEventKind::MouseMove, 0, {0, 0}))  // released: no turn
        .add(7, InputEvent::keyEvent(InputEventKind::KeyDown, engine::KeyCode::U));
    world.service<engine::ScriptedInput>().play(script);
    world.frames(3);
    // 100 px right and 50 px up: axes 10 and 5, times the sensitivity 5.
    EXPECT_FLOAT_EQ(look.rotY, 25);
    // The horizontal axis of 10 times 5 gives the yaw of 50. Looking up is a negative turn about
    // x, so rotY enters the rotation with its sign reversed.
    EXPECT_LT(engine::math::angle(look.transform().localRotation(),
                                  engine::math::fromEuler({-25, 50, 0})),
              0.01f);
    // The 1000 px upwards would add 500 degrees, but rotY stops at 89.5, short of straight up. The
    // later move to (0, 0) comes after the release and must change neither angle.
    world.frames(4);

    EXPECT_FLOAT_EQ(look.rotY, 89.5f);
    EXPECT_LT(engine::math::angle(look.transform().localRotation(),
                                  engine::math::fromEuler({-89.5f, 50, 0})),
              0.01f);
    EXPECT_EQ(look.transform().localPosition(), Vec3(0, 3500, 0));
}

}  // namespace
}  // namespace posegame::testing
