/*
 * Checks that well-formed text parses into a document whose element texts are found by a path
 * starting at the root element, and that other text is refused.
 */
#include "engine/xml/XmlDocument.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(XmlDocumentTest, FindsTheInnerTextOfTheFirstElementAlongAPath) {
    auto document = XmlDocument::parse(
        "<root><huawei><Email>a@b.c</Email><Email>second</Email><Empty/></huawei></root>");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->text({"root", "huawei", "Email"}), "a@b.c");
    // An element that is present but empty gives an empty string, while a path that leads nowhere
    // gives nullopt, so a caller can tell the two apart.
    EXPECT_EQ(document->text({"root", "huawei", "Empty"}), "");
    EXPECT_EQ(document->text({"root", "oppo", "Email"}), std::nullopt);
    EXPECT_EQ(document->text({"other", "huawei"}), std::nullopt);
    EXPECT_EQ(document->text({}), std::nullopt);
}

TEST(XmlDocumentTest, TextThatIsNoXmlIsRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(XmlDocument::parse("<root><open></root>", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(XmlDocument::parse(""));
}

}  // namespace
}  // namespace engine
