#pragma once
// A bubble showing a short text over a character; its background widens to the text. A
// template of the HUD; SpeechBubbleUI makes the copies. Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/hud/OverheadSpeechSprite.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace posegame {

class TextSpeechBubbleSprite : public OverheadSpeechSprite {
public:
    /// Canvas units the background is wider than the text.
    static constexpr float kBackgroundPadding = 75;
    /// Font size of a message of more than one line.
    static constexpr int kMultiLineFontSize = 40;

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> text;
    std::string message;

    void setMessage(std::string newMessage);
    /// The text shows `message`; the background's width becomes the text's preferred width
    /// (measured first) + 75; a message with a line break gets font size 40.
    void updateText();

    static void describe(engine::TypeBuilder<TextSpeechBubbleSprite>& type);

protected:
    void startBubble() override { updateText(); }
};

}  // namespace posegame
