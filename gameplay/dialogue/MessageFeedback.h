#pragma once
// A message a level shows on the HUD while `visible`: the HUD makes a MessageFeedbackText for
// each one in the level; scene events switch it. Placed in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class MessageFeedback : public engine::Behaviour {
public:
    std::string message;
    bool visible = false;
    /// Disabling the component makes the message invisible.
    bool hideOnDisable = false;

    void onDisable() override {
        if (hideOnDisable) {
            visible = false;
        }
    }
    void setVisible(bool b) { visible = b; }
    /// When `b`, the message becomes invisible.
    void makeInvisibleIfTrue(bool b) {
        if (b) {
            visible = false;
        }
    }

    static void describe(engine::TypeBuilder<MessageFeedback>& type) {
        type.field("message", &MessageFeedback::message)
            .field("visible", &MessageFeedback::visible)
            .field("hideOnDisable", &MessageFeedback::hideOnDisable);
        type.method("setVisible", &MessageFeedback::setVisible)
            .method("makeInvisibleIfTrue", &MessageFeedback::makeInvisibleIfTrue);
    }
};

}  // namespace posegame
