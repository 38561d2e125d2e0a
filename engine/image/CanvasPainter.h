#pragma once
// Draws a World's screen-space overlay canvases over a picture (Images and Texts), the screen
// scaled to the picture. Stateless; main thread, after the frame's late update.
//
// An Image whose sprite the World's SpriteLibrary has is drawn as that picture stretched over
// its rectangle (bilinear samples of premultiplied texels, clamped at the picture's edges) times
// its tint, blended by alpha; preserveAspect fits the picture inside the rectangle, centred, and
// a Filled image shows only the filled part of the picture. Sliced and Tiled images draw as
// Simple ones. An Image without a sprite, or whose sprite failed to load, is its tint over the
// rectangle (or the filled part of it).
//
// A Text is drawn in its FontLibrary font with an em of its font size in picture pixels
// (rounded; TextPainter): its lines, one line height apart, aligned as a block in its
// rectangle, each line aligned on its own; glyphs blend in its tint.

namespace engine {

class Canvas;
class FrameBuffer;
class Image;
class SpriteLibrary;
class Text;
class World;
struct Rect;

class CanvasPainter {
public:
    static void paint(World& world, FrameBuffer& target);

private:
    static void paintCanvas(Canvas& canvas, SpriteLibrary& sprites, FrameBuffer& target,
                            float scaleX, float scaleY);
    static void paintImage(const Image& image, const Rect& box, SpriteLibrary& sprites,
                           FrameBuffer& target);
    static void paintText(const Text& text, const Rect& box, float pixelsPerUnit,
                          FrameBuffer& target);
};

}  // namespace engine
