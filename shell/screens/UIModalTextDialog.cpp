/*
 * Fills a message box from the references its template supplies and can shift the box on the
 * canvas. A reference that resolves to nothing is skipped, so a template may leave out a text or
 * an image.
 */
#include "shell/screens/UIModalTextDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace posegame {

void UIModalTextDialog::setMessage(const std::string& title, const std::string& message,
                                   bool success) {
    if (engine::Text* text = titleText.get()) {
        text->setText(title);
    }
    if (engine::Text* text = messageText.get()) {
        text->setText(message);
    }
    // Success leaves the sprites as they are; only a failure goes on to swap them.
    if (success) {
        return;
    }
    if (engine::Image* image = closeButton.get()) {
        image->setSprite(redCloseButtonSprite);
    }
    if (engine::Image* image = barImage.get()) {
        image->setSprite(redBarImageSprite);
    }
}

void UIModalTextDialog::moveDialog(engine::Vec2 by) {
    if (engine::RectTransform* box = dialog.get()) {
        // Added to the current position, so calls accumulate: two moves by (0, 50) raise the box
        // by 100.
        box->setAnchoredPosition(box->anchoredPosition() + by);
    }
}

void UIModalTextDialog::describe(engine::TypeBuilder<UIModalTextDialog>& type) {
    using D = UIModalTextDialog;
    type.field("titleText", &D::titleText)
        .field("messageText", &D::messageText)
        .field("closeButton", &D::closeButton)
        .field("barImage", &D::barImage)
        .field("redCloseButtonSprite", &D::redCloseButtonSprite)
        .field("redBarImageSprite", &D::redBarImageSprite)
        .field("dialog", &D::dialog)
        .field("modalId", &D::modalId);
}

}  // namespace posegame
