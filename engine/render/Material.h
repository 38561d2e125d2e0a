#pragma once
// How a surface is drawn: shader name, colours, floats and textures by property name, render
// queue. Shared through std::shared_ptr by the renderers and images using it until one asks
// for its own copy (Renderer::material); not a scene object. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    /// The main colour and the main texture.
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";
    /// Render queues: opaque geometry draws first, transparent surfaces after it.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    /// A textureless material whose main colour is white.
    explicit Material(std::string shaderName = "Standard", std::string name = {});

    /// A new Material with the same values; textures stay shared with this one.
    std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shaderName_; }
    void setShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }
    /// Lower queues draw first.
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    Color color() const { return getColor(kColor); }
    void setColor(Color color) { setColor(kColor, color); }
    /// The colour of `property`; transparent black when the material has none.
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, Color color);
    bool hasColor(std::string_view property) const { return colors_.contains(property); }
    /// The float of `property`; 0 when the material has none.
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);

    /// The texture of `property`, or nullptr.
    std::shared_ptr<Texture2D> getTexture(std::string_view property) const;
    void setTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    /// Texture coordinate scale of `property`; (1, 1) until set.
    Vec2 getTextureScale(std::string_view property) const;
    void setTextureScale(std::string_view property, Vec2 scale);
    /// Texture coordinate offset of `property`; (0, 0) until set.
    Vec2 getTextureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, Vec2 offset);

    std::shared_ptr<Texture2D> mainTexture() const { return getTexture(kMainTexture); }
    void setMainTexture(std::shared_ptr<Texture2D> texture) {
        setTexture(kMainTexture, std::move(texture));
    }
    Vec2 mainTextureScale() const { return getTextureScale(kMainTexture); }
    void setMainTextureScale(Vec2 scale) { setTextureScale(kMainTexture, scale); }
    Vec2 mainTextureOffset() const { return getTextureOffset(kMainTexture); }
    void setMainTextureOffset(Vec2 offset) { setTextureOffset(kMainTexture, offset); }

    /// A texture property: the picture and how texture coordinates map onto it.
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

private:
    TextureSlot& slot(std::string_view property);

    std::string name_;
    std::string shaderName_;
    int renderQueue_ = kGeometryQueue;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
