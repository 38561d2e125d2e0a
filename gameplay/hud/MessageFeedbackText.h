#pragma once
// The HUD text of one MessageFeedback of the level: shows its message and, each frame, enables
// or disables the text when the feedback's `visible` changes (the template's state stands until
// the first change). Made by BlendShapeGameplayUI from its template. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/dialogue/MessageFeedback.h"

namespace engine {
class Text;
}

namespace posegame {

class MessageFeedbackText : public engine::Behaviour {
public:
    engine::Ref<MessageFeedback> messageFeedback;
    engine::Ref<engine::Text> text;
    bool visible = false;

    /// The text shows the feedback's message.
    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<MessageFeedbackText>& type);
};

}  // namespace posegame
