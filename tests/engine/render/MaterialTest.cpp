/*
 * Checks what a material answers before anything is set, and that a copy carries over its texture,
 * scale, offset and float.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MaterialTest, PropertiesHaveDefaultsUntilSetAndCopiesKeepThem) {
    Material material("Sprites/Default");
    EXPECT_EQ(material.color(), Color::white());
    // Unset named properties read as clear or zero, while the main colour starts white.
    EXPECT_EQ(material.getColor("_EmissionColor"), Color::clear());
    EXPECT_EQ(material.getFloat("_Blur"), 0);
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_EQ(material.mainTextureScale(), Vec2(1, 1));
    EXPECT_EQ(material.renderQueue(), Material::kGeometryQueue);

    auto texture = std::make_shared<Texture2D>(2, 2);
    material.setMainTexture(texture);
    material.setMainTextureScale({1, 4});
    // Set by property name and read back below through mainTextureOffset(): both reach the same
    // value.
    material.setTextureOffset("_MainTex", {0.5f, 0});
    material.setFloat("_Blur", 0.7f);
    auto copy = material.copy();
    EXPECT_EQ(copy->mainTexture(), texture);  // textures stay shared
    EXPECT_EQ(copy->mainTextureScale(), Vec2(1, 4));
    EXPECT_EQ(copy->mainTextureOffset(), Vec2(0.5f, 0));
    EXPECT_EQ(copy->getFloat("_Blur"), 0.7f);
}

}  // namespace
}  // namespace engine
