/*
 * Copies the message into the text once, in start(), and afterwards mirrors only changes of the
 * feedback's flag, so a message edited later is not picked up.
 */
#include "gameplay/hud/MessageFeedbackText.h"

#include "engine/ui/Text.h"

namespace posegame {

void MessageFeedbackText::start() {
    engine::Text* shown = text.get();
    const MessageFeedback* feedback = messageFeedback.get();
    if (shown && feedback) {
        shown->setText(feedback->message);
    }
}

void MessageFeedbackText::update() {
    const MessageFeedback* feedback = messageFeedback.get();
    if (!feedback || feedback->visible == visible) {
        return;
    }
    // Stored even when there is no text to switch, so a text assigned later waits for the next
    // change.
    visible = feedback->visible;
    if (engine::Text* shown = text.get()) {
        shown->setEnabled(visible);
    }
}

void MessageFeedbackText::describe(engine::TypeBuilder<MessageFeedbackText>& type) {
    type.field("messageFeedback", &MessageFeedbackText::messageFeedback)
        .field("text", &MessageFeedbackText::text)
        .field("visible", &MessageFeedbackText::visible);
}

}  // namespace posegame
