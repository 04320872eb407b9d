#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// A label drawn with render::TextLayout (fallback fonts, rich-text colour/bold/size tags, word
// wrap). Laid out in canvas units and rasterized at the screen's resolution; the layout and
// glyph runs are cached, so unchanged text is not laid out or rasterized again.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // A fontconfig family name (or a font file path).
    const std::string& font() const { return font_; }
    void SetFont(std::string family);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    // Unwrapped width of the widest line, and the height of the text wrapped to the current
    // rect width (canvas units).
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Lines in the last layout drawn (0 before the first draw).
    int lineCount() const { return lines_; }

protected:
    void OnPopulateMesh(UIMesh& mesh, Rect rect, float pixelScale) override;
    bool usesPixelScale() const override { return true; }
    bool colorInGeometry() const override { return true; }

private:
    std::string text_;
    std::string font_ = "Noto Sans";
    int fontSize_ = 32;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    int lines_ = 0;
};

}  // namespace engine::ui
