#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::render {

// What to lay out. Sizes are in "box units" (canvas units for UI text); `pixelScale` says how
// many screen pixels one box unit covers so glyphs are rasterized at screen resolution.
struct TextSettings {
    enum HAlign { Left, Center, Right };
    enum VAlign { Top, Middle, Bottom };

    std::string text;
    std::string fontFamily = "Noto Sans";  // a fontconfig family name, or a path to a font file
    int fontSize = 32;
    bool bold = false;
    Color color = Color::white();
    // Tags: <color=C>...</color> with C an HTML colour text (ParseHtmlColor, bare or quoted),
    // <b>...</b>, <size=N>...</size>;
    // <i> is accepted and ignored. A malformed tag is shown as text.
    bool richText = true;
    float width = 0, height = 0;  // the box; width <= 0 never wraps, height <= 0 never clips
    HAlign alignment = Left;
    VAlign verticalAlignment = Top;
    bool wrap = true;             // wrap at the box width (false: overflow to the right)
    bool clipVertical = false;    // drop lines that do not fit the box height (false: overflow)
    float lineSpacing = 1;
    float pixelScale = 1;
};

// One rasterized run of glyphs: a white texture tinted by `color`, placed in box-local units
// with the origin at the box's top-left, y down.
struct TextQuad {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Color color;
    std::string font;  // file of the font that drew the run
    int line = 0;
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    // Width of the widest line without wrapping; height of the text as laid out.
    Vector2 preferredSize;
    // Extent of the laid-out lines (at most the box width when wrapping).
    Vector2 contentSize;
    int lines = 0;
};

// Lays out text in a box: rich-text colour tags, word wrap (long words and unspaced scripts
// such as Thai break between glyphs), alignment, and fallback fonts chosen per glyph over a
// chain (the requested family, then Noto Sans or DejaVu Sans, then Noto Sans Thai) because
// no single installed font covers Latin, Cyrillic and Thai.
//
// Results and rasterized runs are cached (bounded, least recently used first out), so laying
// out unchanged text every frame never rasterizes again. A missing font logs once and lays
// out nothing. Works headless (no video needed). Main thread only.
class TextLayout {
public:
    static TextLayoutResult Layout(const TextSettings& settings);
    // Readies the font `style` would draw with (family, weight, size at its pixel scale; its
    // text and box are not used): opens it at that size, shapes and rasterizes the printable
    // ASCII characters in it, keeping nothing but the font's own caches. The first text laid
    // out at a size new to the run otherwise does all that, a few tenths of a millisecond.
    static void PrepareFont(const TextSettings& style);

    struct CacheStats {
        size_t layoutHits = 0, layoutMisses = 0;
        size_t runHits = 0, runMisses = 0;  // rasterized glyph runs
        size_t runEntries = 0, layoutEntries = 0;
        size_t runBytes = 0, layoutBytes = 0;  // pixel memory the entries keep alive
    };
    // Pixel memory each cache may keep alive (beyond what texts on screen hold anyway).
    static constexpr size_t kCacheByteBudget = 8u << 20;
    static CacheStats cacheStats();
    // Bounds of the two caches (entries); shrinking evicts at once.
    static void SetCacheCapacity(size_t runs, size_t layouts);
    static void ClearCache();
};

}  // namespace engine::render
