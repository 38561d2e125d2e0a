/*
 * Checks that both buttons of ResponseDialog destroy the dialog's object and pass the choice, with
 * the stored info text, to the static callback.
 */
#include "publisher/zq/ResponseDialog.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace posegame::zq {
namespace {

class ResponseDialogTest : public ::testing::Test {
protected:
    // These fields are static and outlive the test. The callback captures this fixture and item
    // points into its world, so both would dangle in a later test.
    ~ResponseDialogTest() override {
        ResponseDialog::item = nullptr;
        ResponseDialog::callBack = nullptr;
        ResponseDialog::info.clear();
    }

    // Shows a dialog the way its caller would and returns the button handler's object.
    ResponseDialog& show() {
        ResponseDialog& dialog = world.createObject("Dialog").addComponent<ResponseDialog>();
        ResponseDialog::item = &dialog;
        ResponseDialog::info = "order-7";
        ResponseDialog::callBack = [this](bool sure, std::string info) {
            answers.emplace_back(sure, info);
        };
        return dialog;
    }

    engine::testing::TestWorld world;
    std::vector<std::pair<bool, std::string>> answers;
};

TEST_F(ResponseDialogTest, EitherButtonClosesTheDialogAndAnswers) {
    show().OnClick_Sure();
    // The object is gone only after a frame; the second show can then reuse its name without find
    // meeting the old one.
    world.frame();
    EXPECT_EQ(world.find("Dialog"), nullptr);

    show().OnClick_Cancel();
    world.frame();
    EXPECT_EQ(world.find("Dialog"), nullptr);
    EXPECT_EQ(answers,
              (std::vector<std::pair<bool, std::string>>{{true, "order-7"}, {false, "order-7"}}));
}

}  // namespace
}  // namespace posegame::zq
