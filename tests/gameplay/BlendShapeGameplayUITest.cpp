/*
 * Checks the gameplay HUD against levels built in code: hint circles, message texts, the title and
 * the start button. A test that needs a level calls beginLevel, adds points or messages, calls
 * adoptLevel and then hands the adopted level to updateGuidePoints, which clones the HUD's
 * inactive templates. Results are read back by searching below the HUD for active components, so a
 * template left active would be counted as a clone. One test instantiates the gameplay screen from
 * the asset library instead and makes no update call of its own.
 */
#include "gameplay/hud/BlendShapeGameplayUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/dialogue/MessageFeedback.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/hints/GuidePointSprite.h"
#include "gameplay/hud/MessageFeedbackText.h"
#include "shell/utils/TransformUtils.h"
#include "tests/gameplay/LevelFixture.h"

#include <string>
#include <vector>

namespace posegame::testing {
namespace {

class BlendShapeGameplayUITest : public LevelFixture {
protected:
    /// A guide point under the level's touch plane, with a control point.
    GuidePoint& addPoint(const std::string& name, bool hideSprite = false) {
        // The plane is made with the first point and shared by the later ones, so a test without
        // points has no touch plane in its level.
        if (!plane_) {
            plane_ = &addObject("Touch Plane");
            plane_->addComponent<TouchPlane>();
        }
        engine::SceneObject& object = addObject(name, plane_);
        auto& point = object.addComponent<GuidePoint>();
        point.controlPoint = &addObject("Control Point", &object).transform();
        point.hideGuidePointSprite = hideSprite;
        return point;
    }

    /// A HUD canvas with two inactive hint-circle templates, "Thin" and "Thick".
    BlendShapeGameplayUI& makeHud() {
        engine::SceneObject& object = world.createObject("HUD");
        object.addComponent<engine::Canvas>();
        auto& hud = object.addComponent<BlendShapeGameplayUI>();
        hud.thinGuidePointImage = &addTemplate(object, "Thin");
        hud.thickGuidePointImage = &addTemplate(object, "Thick");
        return hud;
    }

    /// The active circles under the HUD (the templates are inactive).
    static std::vector<GuidePointSprite*> circlesOf(BlendShapeGameplayUI& hud) {
        std::vector<GuidePointSprite*> found;
        // The search goes at most 5 levels down, and false leaves out inactive objects; that is
        // what keeps the two templates out of the result.
        TransformUtils::findAll<GuidePointSprite>(&hud.transform(), found, 5, false);
        return found;
    }

private:
    GuidePointSprite& addTemplate(engine::SceneObject& hud, const std::string& name) {
        engine::SceneObject& object = world.createObject(name, &hud.transform());
        object.setActive(false);
        object.addComponent<engine::RectTransform>();
        object.addComponent<engine::Image>();
        return object.addComponent<GuidePointSprite>();
    }

    engine::SceneObject* plane_ = nullptr;
};

// Circles come in the order the points were added, so first[0] belongs to Shown and first[1] to
// Other. Hidden is in the level too but gets none because of its hideGuidePointSprite flag.
TEST_F(BlendShapeGameplayUITest, EachShownPointGetsACircleAndAnUpdateReplacesThem) {
    beginLevel();
    GuidePoint& shown = addPoint("Shown");
    GuidePoint& other = addPoint("Other");
    addPoint("Hidden", true);
    BlendShapeLevel& level = adoptLevel();
    BlendShapeGameplayUI& hud = makeHud();

    hud.updateGuidePoints(level);
    std::vector<GuidePointSprite*> first = circlesOf(hud);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->guidePoint, &shown);
    EXPECT_EQ(first[0]->followedTransform, shown.controlPoint);
    EXPECT_EQ(first[1]->guidePoint, &other);
    EXPECT_EQ(first[0]->sceneObject().name(), "Thin(Clone)");
    EXPECT_EQ(first[0]->transform().parent(), &hud.transform());

    // Deactivating the point's object is enough to drop its circle at the next update; Shown gets
    // a new circle as well, since an update rebuilds the whole set.
    other.sceneObject().setActive(false);
    hud.updateGuidePoints(level);
    world.frame();
    std::vector<GuidePointSprite*> second = circlesOf(hud);
    ASSERT_EQ(second.size(), 1u);
    // Only the old pointer's value is compared. The circle it pointed to has been replaced, so
    // first[0] must not be dereferenced here.
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(second[0]->guidePoint, &shown);
    // The templates stay, inactive.
    EXPECT_FALSE(hud.thinGuidePointImage->sceneObject().activeSelf());
    EXPECT_FALSE(hud.thickGuidePointImage->sceneObject().activeSelf());
}

TEST_F(BlendShapeGameplayUITest, TheThickTemplateIsUsedUnderItsFlag) {
    beginLevel();
    addPoint("Point");
    BlendShapeLevel& level = adoptLevel();
    BlendShapeGameplayUI& hud = makeHud();
    FeatureFlags& flags = world.createObject("FeatureFlags").addComponent<FeatureFlags>();
    // The same HUD serves both rounds, so the flag has to be read at each call and not kept from
    // the first one. The single circle in the second round also shows that the thin clone was
    // replaced, not joined.
    for (bool thick : {false, true}) {
        SCOPED_TRACE(thick);
        flags.useThickerCircleHints = thick;
        EXPECT_EQ(hud.getGuidePointSprite(),
                  thick ? &*hud.thickGuidePointImage : &*hud.thinGuidePointImage);
        hud.updateGuidePoints(level);
        world.frame();
        ASSERT_EQ(circlesOf(hud).size(), 1u);
        EXPECT_EQ(circlesOf(hud)[0]->sceneObject().name(), thick ? "Thick(Clone)" : "Thin(Clone)");
    }
}

TEST_F(BlendShapeGameplayUITest, TheGameplayScreenShowsTheTitleAndACircleOverEachHintedPoint) {
    // The title is set before adoptLevel and the screen is instantiated after it, so the screen
    // finds a complete level when it fills in its title and circles.
    BlendShapeLevel& template_ = beginLevel("Waving");
    template_.title = "Wave hello";
    GuidePoint& point = addPoint("Hand");
    addPoint("Hidden", true);
    point.controlPoint->setPosition({1, 1, 0});
    adoptLevel();
    auto& assets = world.service<engine::AssetLibrary>();
    engine::SceneObject& screen = assets.instantiate(assets.loadTemplate("ui/gameplay"));

    auto* hud = screen.getComponent<BlendShapeGameplayUI>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->titleText->text(), "Wave hello");
    std::vector<GuidePointSprite*> circles = circlesOf(*hud);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->guidePoint, &point);
    EXPECT_EQ(circles[0]->image->sprite(), "ui/hint-circle-thin");
    EXPECT_FALSE(circles[0]->image->enabled());  // until the point is ready

    world.frames(4);
    EXPECT_TRUE(circles[0]->image->enabled());
    // The expected place comes from the same camera and the screen's own canvas, so the check
    // holds whatever the canvas size; the circle must sit on the control point, not on the guide
    // point's object.
    engine::Vec2 expected = screen.getComponent<engine::Canvas>()->worldToCanvasPosition(
        *camera, point.controlPoint->position());
    EXPECT_NEAR(circles[0]->rectTransform->anchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(circles[0]->rectTransform->anchoredPosition().y, expected.y, 1e-3f);
}

// Covers one text per MessageFeedback in the level, filled with its message and afterwards
// switched on and off with its visibility.
TEST_F(BlendShapeGameplayUITest, EachLevelMessageGetsATextThatFollowsOnlyItsChanges) {
    beginLevel();
    auto& feedback = addObject("Message").addComponent<MessageFeedback>();
    feedback.message = "Careful!";
    BlendShapeLevel& level = adoptLevel();
    BlendShapeGameplayUI& hud = makeHud();
    engine::SceneObject& original = world.createObject("Feedback", &hud.transform());
    // The template is inactive like the circle templates, so the search below finds just the
    // clone.
    original.setActive(false);
    auto& templateText = original.addComponent<MessageFeedbackText>();
    templateText.text = &original.addComponent<engine::Text>();
    hud.messageFeedbackText = &templateText;

    for (int update = 0; update < 2; ++update) {
        hud.updateGuidePoints(level);  // a second update replaces the text
        world.frame();
    }
    std::vector<MessageFeedbackText*> texts;
    TransformUtils::findAll<MessageFeedbackText>(&hud.transform(), texts, 5, false);
    ASSERT_EQ(texts.size(), 1u);
    engine::Text& text = *texts[0]->text;
    EXPECT_EQ(text.text(), "Careful!");
    EXPECT_TRUE(text.enabled());  // the template's state stands until the first change
    // Each pair is the visibility set and the enabled state expected one frame later. Hiding twice
    // in a row checks that a repeated value leaves the text off and does not toggle it.
    const std::pair<bool, bool> steps[] = {{true, true}, {false, false}, {false, false}};
    for (auto [visible, enabled] : steps) {
        feedback.setVisible(visible);
        world.frame();
        EXPECT_EQ(text.enabled(), enabled);
    }
}

TEST_F(BlendShapeGameplayUITest, TheStartButtonGetsOneListenerHowEverOftenTheHudIsEnabled) {
    BlendShapeGameplayUI& hud = makeHud();
    engine::SceneObject& panel = world.createObject("Start Panel", &hud.transform());
    hud.mainPanelRoot = &panel;
    hud.startButton =
        &world.createObject("Start", &panel.transform()).addComponent<engine::Button>();
    // The panel and button are assigned after makeHud has added the component, so it is switched
    // off and on to run its enabling code with them in place. Three rounds would leave three
    // listeners if each enabling added one without regard to the last.
    for (int enabling = 0; enabling < 3; ++enabling) {
        hud.setEnabled(false);
        hud.setEnabled(true);
        EXPECT_TRUE(panel.activeSelf());
    }
    EXPECT_EQ(hud.startButton->onClick().listenerCount(), 1);
    // The click hides the panel that each enabling had shown.
    hud.startButton->onClick().invoke();
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace posegame::testing
