#pragma once
// Draws a World's screen-space overlay canvases over a picture (Images as coloured, optionally
// filled rectangles, Texts in the BitmapFont), the screen scaled to the picture. Stateless;
// main thread, after the frame's late update.

namespace engine {

class Canvas;
class FrameBuffer;
class Image;
class Text;
class World;
struct Rect;

class CanvasPainter {
public:
    static void paint(World& world, FrameBuffer& target);

private:
    static void paintCanvas(Canvas& canvas, FrameBuffer& target, float scaleX, float scaleY);
    static void paintImage(const Image& image, const Rect& box, FrameBuffer& target);
    static void paintText(const Text& text, const Rect& box, float pixelsPerUnit,
                          FrameBuffer& target);
};

}  // namespace engine
