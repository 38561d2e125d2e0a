#pragma once
// A line or lines of text on a canvas: string, font (by name, from the World's FontLibrary),
// font size, alignment and the graphic's colour. Its preferred size is the text laid out in
// its font at its font size. Main thread; measuring needs the object to be in a World.

#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    /// The name of a FontLibrary font ("Sans", "Sans Bold").
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    /// Font size in canvas units: the em; sizes below 1 are raised to 1.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }

    /// Width of the longest line ("\n" separates lines), kerning included, in canvas units.
    float preferredWidth() const;
    /// Number of lines times the font's line height.
    float preferredHeight() const;

    /// Content sets "text", "font", "fontSize" and "alignment"; scene events may call setText.
    static void describe(TypeBuilder<Text>& type);

    /// Brings a font size content or a template copy wrote into its range.
    void awake() override { setFontSize(fontSize_); }

private:
    std::string text_;
    std::string font_ = FontLibrary::kDefaultFont;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
