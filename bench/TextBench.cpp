// Costs of drawing UI text, on the gameplay HUD's texts (content/ui/gameplay.json: the level
// number, the title, a message and the skip button's label) at 1080 x 1920.
// Drawing, the glyphs cached: laying each text out and blending its glyphs into the picture,
// against copying the same glyph masks out of the cache into the same places of the picture
// (each coverage written as the alpha of a pixel of the text's colour, nothing blended):
// "ratio", the target at most 2. For scale, "paint_us" is the whole overlay pass over the HUD
// (the canvas walk included, its images hidden) and "plane_us" copies the masks into a plane of
// bytes instead of pixels.
// A new size: the first frame at a picture size whose glyph sizes are all new, less the same
// frame drawn again, against rasterising those glyphs once with FreeType directly and keeping
// their bitmaps: "ratio", 1 when a new size costs that and nothing more.

#include "bench/BenchTiming.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/image/CanvasPainter.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameBoot.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace engine;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kRuns = 30;

struct Hud {
    World world;
    std::vector<Text*> texts;

    Hud() {
        Log::setConsoleEnabled(false);
        world.screen().setSize(kWidth, kHeight);
        posegame::GameBoot::registerGameTypes(world.service<TypeRegistry>());
        auto& assets = world.service<AssetLibrary>();
        assets.setContentRoot(POSEGAME_CONTENT_DIR);
        SceneObject& hud = assets.instantiate(assets.loadTemplate("ui/gameplay"));
        for (Image* image : hud.getComponentsInChildren<Image>(true)) {
            image->setColor(Color(1, 1, 1, 0));  // texts only
        }
        const std::map<std::string, std::string> shown = {
            {"Level Number", "12"}, {"Title", "Wave hello"}, {"Message", "GREAT!"}};
        for (Text* text : hud.getComponentsInChildren<Text>(true)) {
            if (auto found = shown.find(text->name()); found != shown.end()) {
                text->setText(found->second);
            }
            text->sceneObject().setActive(true);
            texts.push_back(text);
        }
    }

    /// The em of `text` in pixels on a picture `height` pixels high.
    int pixelSizeOf(const Text& text, int height) const {
        float scale = std::abs(text.transform().lossyScale().y) * static_cast<float>(height) /
                      static_cast<float>(world.screen().height());
        return TextPainter::pixelSizeOf(static_cast<float>(text.fontSize()) * scale);
    }

    /// Every glyph the texts draw on a picture `height` pixels high, with its face and size.
    struct SizedGlyph {
        FontFace* face;
        uint32_t index;
        int pixelSize;
        bool operator<(const SizedGlyph& o) const {
            return std::tie(face, index, pixelSize) < std::tie(o.face, o.index, o.pixelSize);
        }
    };
    std::vector<SizedGlyph> glyphs(int height) {
        std::vector<SizedGlyph> all;
        for (Text* text : texts) {
            TextLayout layout(world.service<FontLibrary>().font(text->font()), text->text());
            for (const TextLayout::Line& line : layout.lines()) {
                for (const auto& placed : layout.glyphsOf(line)) {
                    all.push_back(
                        {placed.glyph->face, placed.glyph->index, pixelSizeOf(*text, height)});
                }
            }
        }
        return all;
    }
};

/// A row of coverages copied into pixels of `color` as their alphas, four at a time.
void copyRow(uint32_t* pixels, const uint8_t* cover, int count, uint32_t color) {
    using Coverages = uint8_t __attribute__((vector_size(4)));
    using Words = uint32_t __attribute__((vector_size(16)));
    uint32_t rgb = color & 0x00FFFFFFu;
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Coverages four;
        std::memcpy(&four, cover + x, sizeof four);
        Words words = __builtin_convertvector(four, Words) << 24 | rgb;
        std::memcpy(pixels + x, &words, sizeof words);
    }
    for (; x < count; ++x) {
        pixels[x] = rgb | uint32_t{cover[x]} << 24;
    }
}

void BM_DrawGameplayHudTexts(benchmark::State& state) {
    Hud hud;
    auto& fonts = hud.world.service<FontLibrary>();
    FrameBuffer target(kWidth, kHeight);
    target.clear(Color::black());
    // Each glyph's mask and place, as drawing finds them (the screen is the picture's size).
    std::vector<std::pair<TextPainter::PlacedMask, uint32_t>> placed;
    for (Text* text : hud.texts) {
        Rect box = text->rectTransform()->screenRect();
        TextLayout layout(fonts.font(text->font()), text->text());
        uint32_t color = FrameBuffer::pack(text->color());
        TextPainter::place(
            layout, box.min(), box.size, anchorFraction(text->alignment()),
            hud.pixelSizeOf(*text, kHeight),
            [&](const TextPainter::PlacedMask& mask) { placed.emplace_back(mask, color); });
    }
    auto draw = [&] {
        for (Text* text : hud.texts) {
            Rect box = text->rectTransform()->screenRect();
            TextLayout layout(fonts.font(text->font()), text->text());
            TextPainter::draw(target, layout, box.min(), box.size,
                              anchorFraction(text->alignment()), hud.pixelSizeOf(*text, kHeight),
                              FrameBuffer::pack(text->color()));
        }
    };
    auto copyMasks = [&] {
        for (const auto& [at, color] : placed) {
            const GlyphMask& mask = *at.mask;
            for (int row = 0; row < mask.height; ++row) {
                copyRow(target.colorRow(at.top - row) + at.left,
                        mask.coverage.data() + static_cast<size_t>(row) * mask.width, mask.width,
                        color);
            }
        }
        benchmark::DoNotOptimize(target.colorRow(0));
    };
    std::vector<uint8_t> plane(static_cast<size_t>(kWidth) * kHeight);
    auto copyToPlane = [&] {
        for (const auto& [at, color] : placed) {
            const GlyphMask& mask = *at.mask;
            for (int row = 0; row < mask.height; ++row) {
                std::memcpy(&plane[static_cast<size_t>(at.top - row) * kWidth + at.left],
                            mask.coverage.data() + static_cast<size_t>(row) * mask.width,
                            static_cast<size_t>(mask.width));
            }
        }
        benchmark::DoNotOptimize(plane.data());
    };
    auto paint = [&] { CanvasPainter::paint(hud.world, target); };
    for (auto _ : state) {
        draw();
    }
    double drawing = 1e9, copying = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        drawing = std::min(drawing, bench::fastest(draw, 20));
        copying = std::min(copying, bench::fastest(copyMasks, 20));
    }
    state.counters["draw_us"] = drawing * 1e6;
    state.counters["copy_us"] = copying * 1e6;
    state.counters["ratio"] = drawing / copying;
    state.counters["paint_us"] = bench::fastest(paint, 200) * 1e6;
    state.counters["plane_us"] = bench::fastest(copyToPlane, 200) * 1e6;
    state.counters["glyphs"] = static_cast<double>(placed.size());
}
BENCHMARK(BM_DrawGameplayHudTexts)->Unit(benchmark::kMicrosecond)->Iterations(200);

/// FreeType alone: the glyphs rasterised as the engine's faces rasterise them, each bitmap
/// kept (in memory of its own, as a cache keeps it).
class DirectRasteriser {
public:
    DirectRasteriser() { FT_Init_FreeType(&library_); }
    ~DirectRasteriser() {
        for (auto& [face, opened] : faces_) {
            FT_Done_Face(opened);
        }
        FT_Done_FreeType(library_);
    }
    void open(const FontFace& face) {
        if (!faces_.count(&face)) {
            FT_New_Face(library_, face.file().c_str(), 0, &faces_[&face]);
        }
    }
    size_t rasterise(const Hud::SizedGlyph& glyph) {
        FT_Face face = faces_.at(glyph.face);
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(glyph.pixelSize));
        FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP);
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        kept_.emplace_back(bitmap.buffer, bitmap.buffer + bitmap.rows * bitmap.width);
        return kept_.size();
    }

private:
    FT_Library library_ = nullptr;
    std::map<const FontFace*, FT_Face> faces_;
    std::vector<std::vector<uint8_t>> kept_;
};

void BM_FirstFrameOfANewSize(benchmark::State& state) {
    Hud hud;
    DirectRasteriser direct;
    FrameBuffer target(kWidth, kHeight);
    double firstFrames = 0, againFrames = 0, rasterising = 0;
    // Pictures 3% apart: every text's em a whole pixel or more from the last one's.
    auto heightOf = [](int size) { return kHeight / 2 + size * kHeight * 3 / 100; };
    auto resizeTo = [&](int height) {
        target.resize(kWidth * height / kHeight, height);
        target.clear(Color::black());
    };
    auto frameAt = [&](int height) {
        double first = bench::fastest([&] { CanvasPainter::paint(hud.world, target); }, 1);
        double again = bench::fastest([&] { CanvasPainter::paint(hud.world, target); }, 5);
        return first - again;
    };
    auto rasteriseAt = [&](int height) {
        std::set<Hud::SizedGlyph> distinct;
        for (const auto& glyph : hud.glyphs(height)) {
            direct.open(*glyph.face);
            distinct.insert(glyph);
        }
        return bench::fastest(
            [&] {
                for (const auto& glyph : distinct) {
                    benchmark::DoNotOptimize(direct.rasterise(glyph));
                }
            },
            1);
    };
    // Once per face, not per size: FreeType's first glyphs of a face, the character lookups.
    resizeTo(heightOf(-1));
    frameAt(heightOf(-1));
    rasteriseAt(heightOf(-1));
    int sizes = 0;
    for (auto _ : state) {
        int height = heightOf(sizes++);
        resizeTo(height);
        // Alternately first, so that neither always finds the other's font data in the caches.
        if (sizes % 2 == 0) {
            firstFrames += frameAt(height);
            rasterising += rasteriseAt(height);
        } else {
            rasterising += rasteriseAt(height);
            firstFrames += frameAt(height);
        }
        againFrames += bench::fastest([&] { CanvasPainter::paint(hud.world, target); }, 5);
    }
    state.counters["new_size_us"] = firstFrames / sizes * 1e6;
    state.counters["frame_us"] = againFrames / sizes * 1e6;
    state.counters["freetype_us"] = rasterising / sizes * 1e6;
    state.counters["ratio"] = firstFrames / rasterising;
}
BENCHMARK(BM_FirstFrameOfANewSize)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
