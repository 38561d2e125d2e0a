// Bubbles over characters: the requesters' delays, the pop-in, following the object, the hides,
// and what each bubble shows.

#include "gameplay/hud/SpeechBubbleUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/dialogue/EmojiSpeechBubble.h"
#include "gameplay/dialogue/SpriteSpeechBubble.h"
#include "gameplay/dialogue/TextSpeechBubble.h"
#include "shell/utils/TransformUtils.h"
#include "tests/gameplay/LevelFixture.h"

#include <string>
#include <vector>

namespace posegame::testing {
namespace {

// Builds the HUD by hand: the canvas and the SpeechBubbleUI share one object, the three templates
// hang below it, and the head at (1, 2, 0) is the object that speaks.
class SpeechBubbleUITest : public LevelFixture {
protected:
    SpeechBubbleUITest() {
        engine::SceneObject& object = world.createObject("HUD");
        canvas = &object.addComponent<engine::Canvas>();
        hud = &object.addComponent<SpeechBubbleUI>();
        engine::SceneObject& anchor = world.createObject("Anchor", &object.transform());
        anchor.addComponent<engine::RectTransform>();
        hud->speechBubbleReferenceTransform = &anchor.transform();
        // One picture for each of the 22 emoji types; the test of the short list replaces this
        // template by one with 3.
        hud->emojiSpeechBubbleSpritePrefab = &emojiTemplate(object, 22);
        hud->textSpeechBubbleSpritePrefab = &textTemplate(object);
        hud->spriteSpeechBubbleSpritePrefab = &inactive<SpriteSpeechBubbleSprite>(object, "Sprite");
        head = &world.createObject("Head");
        head->transform().setPosition({1, 2, 0});
    }

    // The templates hang below the same transform but are inactive, and this search leaves them
    // out, so an empty result means that no live bubble is on the HUD.
    std::vector<OverheadSpeechSprite*> bubbles() const {
        std::vector<OverheadSpeechSprite*> found;
        TransformUtils::findAll<OverheadSpeechSprite>(&hud->transform(), found, 5, false);
        return found;
    }
    // Each picture is named after its index, so the sprite of a shown bubble tells which emoji
    // type was looked up.
    EmojiSpeechBubbleSprite& emojiTemplate(engine::SceneObject& parent, int pictures) {
        auto& bubble = inactive<EmojiSpeechBubbleSprite>(parent, "Emoji");
        engine::SceneObject& image = world.createObject("Image", &bubble.transform());
        bubble.emojiImage = &image.addComponent<engine::Image>();
        for (int i = 0; i < pictures; ++i) {
            bubble.emojiSprites.push_back("emoji/" + std::to_string(i));
        }
        return bubble;
    }

    engine::Canvas* canvas = nullptr;
    SpeechBubbleUI* hud = nullptr;
    engine::SceneObject* head = nullptr;

private:
    // The object is made inactive before it gets its components, so that a template never runs or
    // shows as a bubble itself.
    template <class T>
    T& inactive(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = world.createObject(name, &parent.transform());
        object.setActive(false);
        object.addComponent<engine::RectTransform>();
        return object.addComponent<T>();
    }
    TextSpeechBubbleSprite& textTemplate(engine::SceneObject& parent) {
        auto& bubble = inactive<TextSpeechBubbleSprite>(parent, "Text");
        engine::SceneObject& bg = world.createObject("Background", &bubble.transform());
        // The width of 100 is only a start value that a shown bubble replaces; the height of 120
        // is expected to stay.
        bg.addComponent<engine::RectTransform>().setSizeDelta({100, 120});
        bubble.bg = &bg.addComponent<engine::Image>();
        bubble.text = &world.createObject("Label", &bg.transform()).addComponent<engine::Text>();
        return bubble;
    }
};

TEST_F(SpeechBubbleUITest, ARequesterPopsItsBubbleInAfterItsDelayAndItFollowsTheObject) {
    // The head is switched off while the requester is set up, so that its delay starts with the
    // values given here and not with the defaults.
    head->setActive(false);
    auto& requester = head->addComponent<EmojiSpeechBubble>();
    requester.type = EmojiSpeechBubbleSprite::EmojiType::Ring;
    requester.delayBeforeShowing = 0.5f;
    head->setActive(true);
    // A frame lasts 1/60 s: after 29 frames (0.48 s) the delay of 0.5 s is still running, after 31
    // (0.52 s) it is over.
    world.frames(29);
    EXPECT_TRUE(bubbles().empty());
    world.frames(2);
    ASSERT_EQ(bubbles().size(), 1u);
    auto* bubble = dynamic_cast<EmojiSpeechBubbleSprite*>(bubbles()[0]);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform().parent(), &hud->transform());
    EXPECT_EQ(bubble->emojiImage->sprite(), "emoji/21");  // Ring, the 22nd picture

    world.frame();
    // The pop-in starts small, so the scale is below one half right after the bubble appears; 90
    // more frames let the animation settle at exactly 1.
    EXPECT_LT(bubble->transform().localScale().x, 0.5f);
    world.frames(90);
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 1);
    // The bubble is placed in canvas units, so the head's world position has to go through the
    // camera and the canvas before the two can be compared.
    engine::Vec2 expected = canvas->worldToCanvasPosition(*camera, {1, 2, 0});
    EXPECT_NEAR(bubble->rectTransform->anchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(bubble->rectTransform->anchoredPosition().y, expected.y, 1e-3f);

    head->transform().setPosition({-1, 1, 0});
    // One frame is enough for the bubble to catch up; it does not ease towards the new place.
    world.frame();
    expected = canvas->worldToCanvasPosition(*camera, {-1, 1, 0});
    EXPECT_NEAR(bubble->rectTransform->anchoredPosition().x, expected.x, 1e-3f);
    // When the followed object is gone the bubble must not read its transform; it stays at the
    // last position computed from it.
    world.destroyImmediate(*head);
    world.frame();
    EXPECT_NEAR(bubble->rectTransform->anchoredPosition().x, expected.x, 1e-3f);  // kept
}

// Disabling a requester has to drop the pending request, not just postpone it. All three kinds are
// checked, since each shows a different bubble.
TEST_F(SpeechBubbleUITest, ARequesterDisabledDuringItsDelayAddsNoBubble) {
    std::vector<SpeechBubbleRequester*> requesters = {&head->addComponent<EmojiSpeechBubble>(),
                                                      &head->addComponent<TextSpeechBubble>(),
                                                      &head->addComponent<SpriteSpeechBubble>()};
    for (SpeechBubbleRequester* requester : requesters) {
        SCOPED_TRACE(requester->typeName());
        // The requester was enabled when it was added, so it is switched off before the delay is
        // set; switching it on again starts a fresh wait with the 0.5 s.
        requester->setEnabled(false);
        requester->delayBeforeShowing = 0.5f;
        requester->setEnabled(true);
        world.frames(10);
        requester->setEnabled(false);
        // It was disabled after 10 of the 30 frames of its delay. Another 60 frames run well past
        // the time at which the bubble would have appeared.
        world.frames(60);
        EXPECT_TRUE(bubbles().empty());
    }
}

TEST_F(SpeechBubbleUITest, DisablingHidesEveryBubbleOfTheObjectOnceAndThenDestroysIt) {
    auto& text = head->addComponent<TextSpeechBubble>();
    // Only the text requester asks for the fast hide, yet it applies to the emoji bubble as well,
    // because bubbles are removed by the object they belong to and not by their requester.
    text.fastHidingAnimation = true;
    head->addComponent<EmojiSpeechBubble>();
    world.frames(100);
    ASSERT_EQ(bubbles().size(), 2u);

    text.setEnabled(false);  // a fast hide of both bubbles of the object
    // Six frames into the hide the bubbles are shrinking and flagged as hiding, but need not be
    // gone.
    world.frames(6);
    for (OverheadSpeechSprite* bubble : bubbles()) {
        EXPECT_LT(bubble->transform().localScale().x, 1);
        EXPECT_TRUE(bubble->isHiding());
    }
    // This asks for the slow hide while the fast one is running. It must neither restart the
    // animation nor slow it down: both bubbles are gone 18 frames after the first request.
    hud->removeSpeechBubble(head->transform(), false);  // a second removal changes nothing
    world.frames(12);
    EXPECT_TRUE(bubbles().empty());
    // The emoji requester is still enabled; the extra second shows that it does not ask for its
    // bubble again.
    world.frames(60);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(SpeechBubbleUITest, ATextBubbleWidensToItsTextAndTwoLinesGetTheSmallerFont) {
    for (const std::string message : {"Hello there", "Hello\nthere"}) {
        SCOPED_TRACE(message);
        TextSpeechBubbleSprite* bubble =
            hud->addTextSpeechBubble(head->transform(), message, nullptr);
        ASSERT_NE(bubble, nullptr);
        // Read before the first frame, because that frame switches a message of two lines to size
        // 40.
        int templateFontSize = bubble->text->fontSize();
        world.frame();
        EXPECT_EQ(bubble->text->text(), message);
        bool twoLines = message.find('\n') != std::string::npos;
        EXPECT_EQ(bubble->text->fontSize(), twoLines ? 40 : templateFontSize);
        // The width is measured at the template's font size, before the change.
        bubble->text->setFontSize(templateFontSize);
        auto* bg = bubble->bg->getComponent<engine::RectTransform>();
        // The background is the text's preferred width plus 75. Only the width follows the text;
        // the height is still the template's 120.
        EXPECT_FLOAT_EQ(bg->sizeDelta().x, bubble->text->preferredWidth() + 75);
        EXPECT_FLOAT_EQ(bg->sizeDelta().y, 120);
    }
}

TEST_F(SpeechBubbleUITest, AnEmojiListShortOfTheTypesIsReportedAndATypeWithoutPictureShowsNone) {
    engine::SceneObject& shortList = world.createObject("Short", &hud->transform());
    // The template is swapped before any bubble is requested, so the check of the list meets 3
    // pictures where 22 are needed.
    hud->emojiSpeechBubbleSpritePrefab = &emojiTemplate(shortList, 3);
    EmojiSpeechBubbleSprite* bubble = hud->addEmojiSpeechBubble(
        head->transform(), EmojiSpeechBubbleSprite::EmojiType::Ring, nullptr);
    // The short list is reported by the time the request returns, before a frame has run, and the
    // bubble is made all the same.
    EXPECT_TRUE(log.mentions("emojiSprites has 3 pictures for 22 emoji types"));
    world.frame();
    ASSERT_NE(bubble, nullptr);
    // Ring has index 21, beyond the 3 pictures. The image is switched off so that the bubble shows
    // no picture instead of a wrong one, and the type is logged.
    EXPECT_FALSE(bubble->emojiImage->enabled());
    EXPECT_TRUE(log.mentions("no picture for emoji type 21"));
}

}  // namespace
}  // namespace posegame::testing
