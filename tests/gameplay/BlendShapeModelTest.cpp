// The blend-shape models: name lookup, maps put on a character's meshes, saved states baked by
// the saver and restored at the end of the first frame, and the setter of one named shape.
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "gameplay/blendshapes/BlendShapeModel.h"
#include "gameplay/blendshapes/BlendShapeSavedState.h"
#include "gameplay/blendshapes/BlendShapeSaver.h"
#include "gameplay/blendshapes/SetBlendShapeValue.h"
#include "tests/gameplay/BlendShapeFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;

class BlendShapeModelTest : public BlendShapeFixture {
protected:
    // The state goes below the level object and points at the fixture's face. Names and values are
    // paired by position, and their lengths are not compared here, so a caller must pass lists of
    // equal length unless it wants a mismatch.
    BlendShapeSavedState& addSavedState(std::vector<std::string> names, std::vector<float> values) {
        auto& state = world.createObject("State", &levelObject->transform())
                          .addComponent<BlendShapeSavedState>();
        state.renderer = face;
        state.names = std::move(names);
        state.values = std::move(values);
        return state;
    }
};

TEST_F(BlendShapeModelTest, AMapLooksShapesUpBothWaysAndNamesWhatItCannotFind) {
    // The names come in mesh order, so a name's place in this list is the index the lookups below
    // expect: "Brow" at 2 and "Cheek_Pos" at 3.
    EXPECT_THAT(BlendShapeMap::getBlendShapeNames(face->sceneObject()),
                ElementsAre("Smile_Pos", "Smile_Neg", "Brow", "Cheek_Pos"));
    EXPECT_EQ(map->tryGetBlendShapeIndex("Brow"), 2);
    EXPECT_EQ(map->getBlendShapeName(3), "Cheek_Pos");

    // A miss has two outcomes. The try form logs an error and returns an empty optional, while the
    // get forms throw std::out_of_range, both for an unknown name and for an index past the four
    // shapes.
    EXPECT_EQ(map->tryGetBlendShapeIndex("Frown"), std::nullopt);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Unable to find blend shape: Frown for object: Face"));
    EXPECT_THROW(map->getBlendShapeIndex("Frown"), std::out_of_range);
    EXPECT_THROW(map->getBlendShapeName(9), std::out_of_range);
    EXPECT_TRUE(log.mentions("Unable to find blend shape: 9 for object: Face"));
}

TEST_F(BlendShapeModelTest, AMapFollowsItsTargetAndARepeatedNameKeepsItsLastIndex) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices({engine::Vec3(0)});
    // Both shapes carry the same name on purpose. They get indices 0 and 1, and the later one has
    // to win the lookup.
    mesh->addBlendShape("Puff", {engine::Vec3(1)});
    mesh->addBlendShape("Puff", {engine::Vec3(2)});
    engine::SceneObject& belly = world.createObject("Belly");
    auto& skinned = belly.addComponent<engine::SkinnedMeshRenderer>();
    auto& remote = world.createObject("Remote").addComponent<BlendShapeMap>();
    // The map sits on another object than the mesh, so the lookup must go through the target and
    // not through the map's own object.
    remote.target = &belly;
    EXPECT_EQ(remote.tryGetBlendShapeIndex("Puff"), std::nullopt);  // no mesh yet
    skinned.setSharedMesh(mesh);
    EXPECT_EQ(remote.tryGetBlendShapeIndex("Puff"), 1);  // mapped again for the new mesh
}

TEST_F(BlendShapeModelTest, AModelMapsEachActiveMeshBelowItOnce) {
    engine::SceneObject& character = world.createObject("Character");
    // The character stays inactive while its meshes are put together, so the model first wakes
    // when the whole hierarchy is in place. Activating it earlier would let it look before the
    // children are ready.
    character.setActive(false);
    engine::SceneObject& head = world.createObject("Head", &character.transform());
    head.addComponent<engine::SkinnedMeshRenderer>();
    engine::SceneObject& body = world.createObject("Body", &character.transform());
    body.addComponent<engine::SkinnedMeshRenderer>();
    // The body already has a map, so a count of 1 at the end shows that the model adds none where
    // one exists.
    body.addComponent<BlendShapeMap>();
    engine::SceneObject& hidden = world.createObject("Hidden", &character.transform());
    // This object is switched off by itself, so it stays inactive when its parent is activated and
    // must get no map.
    hidden.setActive(false);
    hidden.addComponent<engine::SkinnedMeshRenderer>();
    character.addComponent<BlendShapeModel>();
    character.setActive(true);
    EXPECT_EQ(head.getComponents<BlendShapeMap>().size(), 1u);
    EXPECT_EQ(body.getComponents<BlendShapeMap>().size(), 1u);
    EXPECT_EQ(hidden.getComponent<BlendShapeMap>(), nullptr);
}

TEST_F(BlendShapeModelTest, TheSaverBakesOneStatePerMeshWithShapes) {
    auto& model = levelObject->addComponent<BlendShapeModel>();
    world.createObject("Eyes", &levelObject->transform())
        .addComponent<engine::SkinnedMeshRenderer>();
    setWeight("Brow", 30);
    auto& saver = world.createObject("Saver").addComponent<BlendShapeSaver>();
    saver.model = &model;
    saver.generate();
    ASSERT_EQ(saver.transform().childCount(), 1);  // the eyes have no shapes
    engine::SceneObject& child = saver.transform().child(0)->sceneObject();
    EXPECT_EQ(child.name(), "Saved State (Face)");
    auto* state = child.getComponent<BlendShapeSavedState>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->renderer, face);
    EXPECT_THAT(state->names, ElementsAre("Smile_Pos", "Smile_Neg", "Brow", "Cheek_Pos"));
    // The values follow the order of the names, so the weight of 30 lands in the third place, that
    // of "Brow".
    EXPECT_THAT(state->values, ElementsAre(0, 0, 30, 0));

    setWeight("Brow", 50);  // baking again replaces what was baked
    // No frame runs between clearing and counting, so the old child must be gone from the saver at
    // once for the count to stay 1.
    saver.clearGenerated();
    saver.generate();
    ASSERT_EQ(saver.transform().childCount(), 1);
    EXPECT_THAT(
        saver.transform().child(0)->sceneObject().getComponent<BlendShapeSavedState>()->values,
        ElementsAre(0, 0, 50, 0));
}

TEST_F(BlendShapeModelTest, ASavedStateSetsAtOnceOrTweensAndReportsWhatItCannotRestore) {
    // "Frown" is no shape of the face and stands in the middle on purpose. "Brow" must still
    // receive its own 40, which shows that a miss neither ends the loop nor shifts the pairs.
    auto& state = addSavedState({"Smile_Pos", "Frown", "Brow"}, {80, 10, 40});
    state.restoreImmediately();
    EXPECT_FLOAT_EQ(weight("Smile_Pos"), 80);
    EXPECT_FLOAT_EQ(weight("Brow"), 40);  // the missing name in between loses nothing
    EXPECT_TRUE(log.mentions("BlendShapeSavedState 'State': no blend shape 'Frown'"));

    // The weights now go from 80 and 40 down to 0. After one frame "Smile_Pos" must still be above
    // 0, which tells a tween from a jump, and the half second that follows carries it past its
    // end.
    state.values = {0, 10, 0};
    state.restoreWithDuration(0.5f);
    world.frame();
    EXPECT_GT(weight("Smile_Pos"), 0);
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(weight("Smile_Pos"), 0);
    EXPECT_FLOAT_EQ(weight("Brow"), 0);

    // Dropping one name leaves two names against three values, a mismatch that restoring has to
    // report with both counts.
    state.names.pop_back();
    state.restore();
    EXPECT_TRUE(log.mentions("2 names but 3 values"));
}

TEST_F(BlendShapeModelTest, TheSaverStartsTheFaceFromItsStateWhileTheAuthoredWeightsStayTheGoal) {
    setWeight("Smile_Pos", 60);  // the goal: a smile
    BlendShapeGuidePoint& mouth = addFacePoint("Mouth");
    BlendShapeGuideLine& smile = addLine(mouth, "Smile");
    auto& saver =
        world.createObject("Saver", &levelObject->transform()).addComponent<BlendShapeSaver>();
    // The state is a child of the saver, which is where the saver finds what to restore.
    auto& state =
        world.createObject("Frown", &saver.transform()).addComponent<BlendShapeSavedState>();
    state.renderer = face;
    state.names = {"Smile_Neg"};
    state.values = {80};

    world.frame();  // lines take the goal, the saver restores the frown at the end of the frame
    // In this fixture a weight of 100 moves the point by 0.5, so the goal of 60 lies at 0.3 and
    // the frown of 80 at -0.4. Had the saver restored before the lines read the weights, the frown
    // would have become the goal.
    EXPECT_FLOAT_EQ(smile.targetX, 0.3f);
    EXPECT_FLOAT_EQ(weight("Smile_Neg"), 80);
    expectNear(mouth.controlPoint->localPosition(), {-0.4f, 0, 0});
    world.frame();  // the point measures its start again
    // From -0.4 to the goal at 0.3 is 0.7, and the recorded start distance is nine tenths of that,
    // 0.63. Progress counts down, from 1 at the start to 0 at the goal.
    EXPECT_NEAR(mouth.originalLocalDistanceFromTarget, 0.7f * 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(mouth.getProgress(), 1);
    placeHandle(mouth, {0.3f, 0, 0});
    EXPECT_FLOAT_EQ(mouth.getProgress(), 0);
    // With the handle on the goal, the authored smile is back at 60 and the opposite shape is
    // cleared.
    EXPECT_NEAR(weight("Smile_Pos"), 60, 1e-3f);
    EXPECT_FLOAT_EQ(weight("Smile_Neg"), 0);
}

TEST_F(BlendShapeModelTest, SetBlendShapeValueSetsItsShapeWhenEnabledAndReportsAMissingOne) {
    auto make = [this](const std::string& name, float duration) -> SetBlendShapeValue& {
        engine::SceneObject& object = world.createObject("Set " + name);
        // The setter acts when it is enabled, so its fields must be filled in while the object is
        // still inactive.
        object.setActive(false);
        auto& setter = object.addComponent<SetBlendShapeValue>();
        setter.skinnedMeshRenderer = face;
        setter.name = name;
        // A ratio of 0.5 with a scale of 2 comes to 1, which is the full weight of 100 expected
        // below.
        setter.ratio = 0.5f;
        setter.blendShapeScale = 2;
        setter.duration = duration;
        object.setActive(true);
        return setter;
    };
    make("Brow", 0);
    EXPECT_FLOAT_EQ(weight("Brow"), 100);
    make("Cheek_Pos", 0.5f);
    // With a duration the weight has not moved yet right after enabling. The run of 0.55 s then
    // leaves a small margin beyond the tween's 0.5 s.
    EXPECT_FLOAT_EQ(weight("Cheek_Pos"), 0);
    runSeconds(0.55f);
    EXPECT_FLOAT_EQ(weight("Cheek_Pos"), 100);

    SetBlendShapeValue& missing = make("Frown", 0);
    EXPECT_EQ(missing.blendShapeIndex, -1);
    EXPECT_TRUE(log.mentions("SetBlendShapeValue 'Set Frown': no blend shape 'Frown' on 'Face'"));
    // Without a valid index the call must still store the ratio and must not fail.
    missing.setBlendShapeValue(1);
    EXPECT_FLOAT_EQ(missing.ratio, 1);
}

}  // namespace
}  // namespace posegame::testing
