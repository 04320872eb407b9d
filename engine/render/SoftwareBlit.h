#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// Draws axis-aligned rectangles straight into an RGBA8 frame (bytes R, G, B, A per pixel), the
// headless renderer's way of drawing the quads that make up nearly all of a 2D screen. SDL's
// own scaled, tinted, blended copy goes through temporary surfaces and a per-pixel general
// blitter; this does the same arithmetic in one pass per pixel.
//
// Blending is "source over": out = src * srcA + dst * (1 - srcA), alpha likewise, with the
// source first tinted by a colour (multiplied channel by channel). Images are kept with their
// colour premultiplied by alpha, so filtering a scaled image never bleeds the colour of fully
// transparent texels into its edges.
class SoftwareBlit {
public:
    struct Frame {
        uint8_t* pixels = nullptr;
        int width = 0, height = 0;
        int pitch = 0;  // bytes per row
    };
    // Premultiplied RGBA8 texels, row by row, packed as the bytes R, G, B, A.
    struct Image {
        const uint32_t* texels = nullptr;
        int width = 0, height = 0;
        // What Inspect found, letting a copy skip work: an opaque image drawn untinted is
        // copied rather than blended; one whose rows are each one colour (a vertical gradient,
        // a plain panel) is drawn as a colour per row.
        bool opaque = false;         // every texel has alpha 255
        bool uniformRows = false;    // every texel equals the first of its row
        bool plain = false;          // every texel equals the first
        bool rowsAlike = false;      // every row equals the first
    };
    struct Traits {
        bool opaque = false, uniformRows = false, plain = false, rowsAlike = false;
    };
    static Traits Inspect(const uint32_t* texels, int width, int height);
    // The traits of `src` alone (a slice of a nine-slice sprite may be one colour where its
    // image is not). Copy may be handed an image whose traits hold for its `src` only.
    static Traits Inspect(const Image& image, RectInt src);

    // The row code in use: plain C++, SSE2 (every x86-64) or AVX2 (chosen at run time when the
    // processor has it). All give the same bytes; tests run each to check that.
    enum class Simd { Scalar, Sse2, Avx2 };
    static Simd simd();
    static Simd widestSimd();
    // Uses `level`, or the widest this machine runs if that is narrower; returns the one chosen.
    static Simd SetSimd(Simd level);

    // Premultiplies `count` RGBA8 pixels into `out` (resized to fit).
    static void Premultiply(const uint8_t* rgba, size_t count, std::vector<uint32_t>& out);

    // Sets every pixel of the frame to `colour` (R, G, B, A bytes), no blending.
    static void Clear(const Frame& frame, const uint8_t colour[4]);
    // The same, but for the pixels of `keep` (drawn over next by something that sets them all).
    static void ClearAround(const Frame& frame, const uint8_t colour[4], RectInt keep);

    // Blends `colour` (R, G, B, A bytes, not premultiplied) over the pixels of `dst` inside `clip`.
    static void Fill(const Frame& frame, RectInt clip, RectInt dst, const uint8_t colour[4]);

    // Blends an untextured triangle over the pixels inside `clip`, each vertex with its own colour
    // (R, G, B, A bytes packed in memory order, not premultiplied), interpolated across. Corners
    // are snapped to whole pixels as SDL's rasterizer snaps them and a pixel is drawn when its
    // centre is inside; a pixel centre on an edge shared by two triangles is drawn by exactly one
    // of them, so a mesh of translucent triangles shows no seams.
    static void FillTriangle(const Frame& frame, RectInt clip, const Vector2 corners[3], const uint32_t colours[3]);

    // Blends `src` (a rectangle of `image`) over `dst`, inside `clip`, tinted by `tint` (R, G, B,
    // A bytes). Same sizes copy texel for texel; otherwise each pixel takes the bilinear blend of
    // the four texels around its centre, never reading outside `src` (so neighbouring slices
    // of one image stay apart).
    static void Copy(const Frame& frame, RectInt clip, const Image& image, RectInt src, RectInt dst,
                     const uint8_t tint[4]);

    // Blends `src` of `image` over a quad of any turn (a rotated or mirrored parallelogram),
    // inside `clip`, tinted by `tint`. `corners` are where the source's corners land: its first
    // texel's corner, then along its first row, the far corner, then down its first column. The
    // pixels covered are those SDL's rasterizer covers for the two triangles split on the
    // diagonal from corner 0 to corner 2; each pixel takes the texel under its centre (a quad
    // drawn upright at the source's size copies texel for texel, as Copy does). The image's
    // traits are used when `src` is the whole image.
    static void CopyQuad(const Frame& frame, RectInt clip, const Image& image, RectInt src, const Vector2 corners[4],
                         const uint8_t tint[4]);

    // Blends a textured triangle over the pixels inside `clip`, tinted by `tint` (R, G, B, A
    // bytes): `texels` are where in `image` (in texels, not 0..1) each corner's texture
    // coordinate falls. Covers the pixels FillTriangle covers for the same corners; each pixel
    // takes the texel under its centre (clamped to the image), its texture position mapped
    // from the snapped corners. A pie slice or any fan of one image draws this way.
    static void CopyTriangle(const Frame& frame, RectInt clip, const Image& image, const Vector2 corners[3],
                             const Vector2 texels[3], const uint8_t tint[4]);

    // `src` of `image` resampled to `width` x `height` texels exactly as Copy samples it, so
    // drawing the result texel for texel gives the pixels Copy would (a scaled image drawn
    // every frame at one size is resampled once).
    static void Scale(const Image& image, RectInt src, int width, int height, std::vector<uint32_t>& out);
};

}  // namespace engine::render
