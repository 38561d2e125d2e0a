#pragma once
// A line or lines of text on a canvas: string, font size, alignment and the graphic's colour.
// Its preferred size comes from a fixed-advance font metric, so it is the same everywhere:
// each character (UTF-8 code point) advances kAdvancePerEm of the font size, each line is one
// font size high. Main thread.

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    static constexpr float kAdvancePerEm = 0.5f;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    /// Font size in canvas units; sizes below 1 are raised to 1.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }

    /// Width of the longest line ("\n" separates lines), in canvas units.
    float preferredWidth() const;
    /// Number of lines times the font size.
    float preferredHeight() const;

    /// Content sets "text", "fontSize" and "alignment"; scene events may call setText.
    static void describe(TypeBuilder<Text>& type);

    /// Brings a font size content or a template copy wrote into its range.
    void awake() override { setFontSize(fontSize_); }

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
