#pragma once
// The device screen of one World: size in pixels and density. Headless, so tests and the
// command line set it; cameras take their aspect from it and input reports positions in it.

namespace engine {

class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
    /// Sizes below 1 pixel are raised to 1.
    void setSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    void setDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 160.0f; }

private:
    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 440;
};

}  // namespace engine
