#pragma once
// A button's label that dims with it: at half its alpha while the nearest parent button is
// not interactable, at its own alpha otherwise; checked each frame. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace posegame {

class ButtonText : public engine::Behaviour {
public:
    /// The nearest button on this object or above, found when it starts.
    engine::Ref<engine::Button> button;
    /// The text on this object.
    engine::Ref<engine::Text> text;
    engine::Color originalColor = engine::Color::white();
    /// The button's interactable state the text shows.
    bool interactable = true;

    void start() override;
    void update() override;
};

}  // namespace posegame
