#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/RectGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlit.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// A Renderer over an SDL_Renderer. Textures are uploaded the first time they are drawn (or
// ahead, by Prepare) and again when their version changes, into a cache keyed by Texture id
// (blend mode BLEND).
class SdlRenderer : public Renderer {
public:
    // A hardware renderer for the window, falling back to software. Check ok().
    explicit SdlRenderer(SDL_Window* window);
    ~SdlRenderer() override;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    // For a window renderer: the window changed size (the output follows the window).
    void Resize(int width, int height) override;

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<RectInt> clip) override;
    void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices,
                      const std::vector<int>& indices) override;
    void EndFrame() override;
    void Prepare(const std::shared_ptr<const Texture>& texture) override;
    std::vector<uint8_t> ReadPixels() override;

    // A window's back buffer is undefined after presenting, so a window renderer keeps a copy
    // of each finished frame for ReadPixels only while this is on (screenshots).
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }

    // A software renderer draws each axis-aligned rectangle of the geometry (see RectGeometry)
    // as one texture copy or fill instead of two rasterized triangles: same pixels covered,
    // same tint and blending, texels copied (and filtered when scaled) rather than sampled by
    // the triangle rasterizer. When the renderer draws into a surface of its own (headless),
    // the rectangles are blended straight into its pixels (SoftwareBlit) rather than through
    // SDL's copy. On by default; off sends every triangle down SDL's general path.
    // Turned quads and textured triangles of one tint are drawn into the direct target too.
    // Has no effect on a hardware renderer, which batches triangles well.
    void SetRectFastPath(bool on) { rectFastPath_ = on; }
    bool rectFastPath() const { return rectFastPath_; }
    bool software() const { return software_; }

    size_t cachedTextures() const { return textures_.size(); }
    // Resampled copies of scaled rectangles kept for drawing into the direct target.
    size_t cachedScaledImages() const { return scaled_.size(); }
    // Let-go copies whose storage waits for the next one kept.
    size_t spareScaledImages() const { return spareScaled_.size(); }
    // Drops the SDL objects (the window is going away); later draws do nothing.
    void Release();
    // The live renderer drawing into `window`, if any.
    static SdlRenderer* ForWindow(SDL_Window* window);

protected:
    // For subclasses that make their own SDL_Renderer (SoftwareRenderer).
    SdlRenderer() = default;
    void Adopt(SDL_Renderer* renderer, int width, int height);
    // The RGBA32 surface the software renderer draws into, for drawing rectangles into it
    // directly; null (the default) leaves all drawing to SDL.
    void SetDirectTarget(SDL_Surface* surface) { directTarget_ = surface; }
    void DropTextures();
    std::vector<uint8_t> ReadTarget();
    // The direct target is cleared lazily: a frame whose first draw is an opaque rectangle
    // over all of it is never cleared. Anything that reads or draws the target otherwise
    // clears it first.
    void FinishClear();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;  // SDL's copy; made when SDL draws it (see sdlStale)
        int id = 0;
        uint64_t version = 0;
        bool uploaded = false;
        bool sdlStale = false;  // SDL's copy is behind `version`, or missing
        int width = 0, height = 0;
        int sdlWidth = 0, sdlHeight = 0;
        uint64_t lastUsedFrame = 0;
        // Uploaded by Prepare and not drawn since: kept while the texture lives.
        std::weak_ptr<const Texture> prepared;
        // The uploaded pixels, premultiplied, for drawing into the direct target.
        std::vector<uint32_t> texels;
        SoftwareBlit::Traits traits;
    };
    // A rectangle of one uploaded texture resampled to one size.
    struct ScaledKey {
        int texture = 0;
        uint64_t version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0, width = 0, height = 0;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        std::vector<uint32_t> texels;
        SoftwareBlit::Traits traits;
        uint64_t lastUsedFrame = 0;
    };
    Cached* Upload(const Texture& texture);
    bool UploadToSdl(const Texture& texture, Cached& cached);
    // SDL's copy of the texture being drawn, brought up to date first; null when it cannot be.
    SDL_Texture* SdlTextureOf(const Cached* cached);
    // `sameAsOnTheFly`: the copy draws exactly what sampling the texture would (an upright
    // rectangle; a turned quad samples its copy otherwise than its texture).
    const Scaled* ScaledImage(const Cached& texture, RectInt src, int width, int height, bool sameAsOnTheFly);
    void EvictUnused();
    void EvictScaled();
    // Untextured triangles drawn straight into the direct target (guide overlays, spotlights).
    void FillTriangles(const std::vector<Vertex>& vertices, const int* indices, int count);
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices, const int* indices, int count);
    void DrawTexturedTriangles(const Cached& texture, const std::vector<Vertex>& vertices, const int* indices,
                               int count);
    bool DrawTurnedQuad(const Cached& texture, const RectGeometry::TurnedQuad& quad);
    void DrawOneTintTriangle(const Cached& texture, const std::vector<Vertex>& vertices, int a, int b, int c);
    const Texture* drawing_ = nullptr;  // the texture of the DrawGeometry call under way
    void DrawRect(const Cached* texture, const std::vector<Vertex>& vertices, const RectGeometry::AxisRect& rect,
                  const int* indices);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    bool keepFrames_ = false;
    bool software_ = false;
    bool rectFastPath_ = true;
    SDL_Surface* directTarget_ = nullptr;
    SoftwareBlit::Frame DirectFrame() const;
    bool clearPending_ = false;
    // Aligned as a pixel: a fill over the whole frame blends into it as into a one-pixel frame.
    alignas(uint32_t) uint8_t clearColour_[4] = {0, 0, 0, 0};
    std::optional<RectInt> clip_;  // as last set, for drawing into the direct target
    std::vector<uint8_t> lastFrame_;
    std::unordered_map<int, Cached> textures_;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
    // Resamples asked for this frame and the last that were not kept, with the frames running
    // each has been asked for: one is kept when asked twice in a frame, or after
    // kKeepScaledAfter frames (half a second) running (a size tween asks for a new size every
    // frame or few).
    static constexpr int kKeepScaledAfter = 30;
    struct Missed {
        ScaledKey key;
        int frames;
    };
    std::vector<Missed> missedNow_, missedBefore_;
    size_t scaledBytes_ = 0;
    // Copies let go keep their storage for the next ones kept: a picture that changes at one
    // size (a count-down's digits) is resampled into the storage of the one before, with no
    // allocation; one asked for again before its storage is taken comes back as it is. At most kSpareScaled, of at most kSpareScaledBytes in all.
    static constexpr size_t kSpareScaled = 16;
    std::vector<std::unordered_map<ScaledKey, Scaled, ScaledKeyHash>::node_type> spareScaled_;
    size_t spareBytes_ = 0;
    uint64_t frame_ = 0;
    std::vector<uint32_t> colors_;    // per vertex, as SDL_Color bytes
    std::vector<int> sequence_;       // 0..n-1 for geometry given without indices
    std::vector<RectGeometry::Step> steps_;
};

}  // namespace engine::render
