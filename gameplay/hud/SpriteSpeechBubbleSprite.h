#pragma once
// A bubble showing a picture over a character: the picture at (width, height) on a background
// 50 larger each way, background and tail tinted by `color`. A template of the HUD;
// SpeechBubbleUI makes the copies. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/hud/OverheadSpeechSprite.h"

#include <string>

namespace engine {
class Image;
}

namespace posegame {

class SpriteSpeechBubbleSprite : public OverheadSpeechSprite {
public:
    /// Canvas units the background is larger than the picture, each way.
    static constexpr float kBackgroundMargin = 50;

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> fg;
    engine::Ref<engine::Image> tail;
    /// Sprite asset name of the picture.
    std::string sprite;
    float width = 0;
    float height = 0;
    engine::Color color = engine::Color::white();

    static void describe(engine::TypeBuilder<SpriteSpeechBubbleSprite>& type);

protected:
    void startBubble() override;
};

}  // namespace posegame
