/*
 * Passes the label's settings to render::TextLayout and turns the quads it returns into mesh.
 * Setters only store a value and mark the vertices dirty; the layout for drawing happens later, in
 * OnPopulateMesh. The preferred sizes go through the same SettingsOf with some limits lifted, so
 * measuring and drawing agree on font, style and spacing. Empty text skips layout altogether: it
 * measures 0 and adds no quads.
 */
#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
// TextAnchor is ordered in rows of three, so the column is the remainder and the row the quotient:
// LowerCenter is 7, giving 7 % 3 = 1 (Center) here and 7 / 3 = 2 (Bottom) in VAlignOf.
render::TextSettings::HAlign HAlignOf(TextAnchor a) {
    switch (HorizontalIndex(a)) {
        case 1: return render::TextSettings::Center;
        case 2: return render::TextSettings::Right;
        default: return render::TextSettings::Left;
    }
}
render::TextSettings::VAlign VAlignOf(TextAnchor a) {
    switch (VerticalIndex(a)) {
        case 1: return render::TextSettings::Middle;
        case 2: return render::TextSettings::Bottom;
        default: return render::TextSettings::Top;
    }
}
}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again, say on every frame, must not dirty the mesh.
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}
void Text::SetFont(std::string family) {
    if (family == font_) return;
    font_ = std::move(family);
    SetVerticesDirty();
}
void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
}
void Text::SetFontStyle(FontStyle style) { fontStyle_ = style; SetVerticesDirty(); }
void Text::SetAlignment(TextAnchor a) { alignment_ = a; SetVerticesDirty(); }
void Text::SetRichText(bool on) { richText_ = on; SetVerticesDirty(); }
void Text::SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; SetVerticesDirty(); }
void Text::SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; SetVerticesDirty(); }
void Text::SetLineSpacing(float s) { lineSpacing_ = s; SetVerticesDirty(); }

namespace {
render::TextSettings SettingsOf(const Text& t, Rect rect, float pixelScale) {
    render::TextSettings s;
    s.text = t.text();
    s.fontFamily = t.font();
    s.fontSize = t.fontSize();
    s.bold = t.fontStyle() == FontStyle::Bold;
    // Alpha is applied at draw time, so fades do not lay the text out again.
    Color c = t.color();
    s.color = {c.r, c.g, c.b, 1};
    s.richText = t.richText();
    s.width = rect.width;
    s.height = rect.height;
    s.alignment = HAlignOf(t.alignment());
    s.verticalAlignment = VAlignOf(t.alignment());
    s.wrap = t.horizontalOverflow() == HorizontalWrapMode::Wrap;
    s.clipVertical = t.verticalOverflow() == VerticalWrapMode::Truncate;
    s.lineSpacing = t.lineSpacing();
    // A zero or negative scale falls back to 1, so layout always gets a positive one.
    s.pixelScale = pixelScale > 0 ? pixelScale : 1;
    return s;
}

// Measuring uses the canvas's scale (the scale text is drawn at on a screen-space canvas), so
// it shares cached runs with drawing.
float MeasureScale(const Text& t) {
    Canvas* c = t.canvas();
    // A label outside any canvas is measured at scale 1.
    float s = c ? c->scaleFactor() : 1;
    return s > 0 ? s : 1;
}
}  // namespace

float Text::preferredWidth() const {
    if (text_.empty()) return 0;
    render::TextSettings s = SettingsOf(*this, {}, MeasureScale(*this));
    // Neither the box nor wrapping may limit this measurement, so the result does not depend on
    // the current rect.
    s.width = 0;
    s.height = 0;
    s.wrap = false;
    s.clipVertical = false;
    return render::TextLayout::Layout(s).preferredSize.x;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0;
    auto* rt = rectTransform();
    // The real rect is needed for its width, which decides where lines wrap and so how many there
    // are.
    Rect rect = rt ? rt->rect() : Rect{};
    render::TextSettings s = SettingsOf(*this, rect, MeasureScale(*this));
    // Height and clipping are lifted so that lines beyond the current box still count: three lines
    // in a box one line tall report the height of all three.
    s.height = 0;
    s.clipVertical = false;
    return render::TextLayout::Layout(s).preferredSize.y;
}

void Text::OnPopulateMesh(UIMesh& mesh, Rect rect, float pixelScale) {
    // Reset before the early return, so text that becomes empty reports 0 lines and not its former
    // count.
    lines_ = 0;
    if (text_.empty()) return;
    auto result = render::TextLayout::Layout(SettingsOf(*this, rect, pixelScale));
    lines_ = result.lines;
    // Quads come box-local from the top-left, y down; the mesh is pivot-local, y up.
    for (const auto& q : result.quads) {
        // Flips y. In a rect from y -50 to 50, a quad at y 10 with height 20 gets its top at 50 -
        // 10 = 40 and its lower edge at 20, so it covers 20 to 40.
        float top = rect.yMax() - q.rect.y;
        Rect local{rect.xMin() + q.rect.x, top - q.rect.height, q.rect.width, q.rect.height};
        mesh.AddQuad(q.texture, local, {0, 0, 1, 1}, q.color);
    }
}

}  // namespace engine::ui
