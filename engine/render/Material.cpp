/*
 * Keeps a material's colours, floats and texture slots in separate maps keyed by property name.
 * Getters look a name up without adding it and return a fixed default when it is absent; setters
 * add the entry on first use. A texture shares its slot with its scale and offset, so the three
 * can be set in any order.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : name_(std::move(name)), shaderName_(std::move(shaderName)) {
    // Present from the start, so kColor reads as white while an unset colour reads as clear.
    colors_.emplace(kColor, Color::white());
}

Color Material::getColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

void Material::setColor(std::string_view property, Color color) {
    auto it = colors_.find(property);
    if (it == colors_.end()) {
        // A string is built for the key only when the property is new.
        colors_.emplace(std::string(property), color);
    } else {
        it->second = color;
    }
}

float Material::getFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end()) {
        floats_.emplace(std::string(property), value);
    } else {
        it->second = value;
    }
}

// Finds the property's slot or adds a default one, so setting a scale before a texture loses
// neither.
Material::TextureSlot& Material::slot(std::string_view property) {
    auto it = textures_.find(property);
    if (it == textures_.end()) {
        it = textures_.emplace(std::string(property), TextureSlot{}).first;
    }
    return it->second;
}

std::shared_ptr<Texture2D> Material::getTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::setTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    slot(property).texture = std::move(texture);
}

Vec2 Material::getTextureScale(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vec2(1, 1) : it->second.scale;
}

void Material::setTextureScale(std::string_view property, Vec2 scale) {
    slot(property).scale = scale;
}

Vec2 Material::getTextureOffset(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vec2(0, 0) : it->second.offset;
}

void Material::setTextureOffset(std::string_view property, Vec2 offset) {
    slot(property).offset = offset;
}

}  // namespace engine
