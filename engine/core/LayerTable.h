#pragma once
// The 32 named layers of a World: objects carry an index, physics and cameras masks of them.
// The names the game looks up are built in; unnamed slots can be named at start-up.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
public:
    static constexpr int kCount = 32;

    LayerTable();
    /// Index of the layer with this name, or -1.
    int indexOf(std::string_view name) const;
    /// Name of layer `index`; empty for an unnamed or out-of-range index.
    const std::string& nameOf(int index) const;
    void setName(int index, std::string name);
    /// Bit mask of the named layers; unknown names add nothing.
    uint32_t mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kCount> names_;
};

}  // namespace engine
