/*
 * Builds two helpers on the virtual calls of a backend: saving the last frame as a PNG from
 * ReadPixels, and drawing a rectangle through DrawGeometry.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SdlContext.h"

namespace engine::render {

bool Renderer::SavePNG(const std::string& path) {
    std::vector<uint8_t> pixels = ReadPixels();
    int w = width(), h = height();
    // A backend without read-back returns no pixels and stops here. The exact size matters because
    // SDL will read w * h * 4 bytes from the buffer.
    if (pixels.size() != static_cast<size_t>(w) * h * 4 || w <= 0 || h <= 0) {
        Log::Warning("Renderer: nothing to save to '{}'", path);
        return false;
    }
    SdlContext::InitImage();
    // The surface borrows the memory of `pixels` without copying it, so the vector must outlive
    // the surface; freeing the surface leaves the vector's memory alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Warning("Renderer: cannot write '{}': {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void Renderer::DrawQuad(const Texture* texture, Rect screen, Color color, Rect uv) {
    std::vector<Vertex> v = {
        {{screen.xMin(), screen.yMin()}, color, {uv.xMin(), uv.yMin()}},
        {{screen.xMax(), screen.yMin()}, color, {uv.xMax(), uv.yMin()}},
        {{screen.xMax(), screen.yMax()}, color, {uv.xMax(), uv.yMax()}},
        {{screen.xMin(), screen.yMax()}, color, {uv.xMin(), uv.yMax()}},
    };
    // Both triangles share the diagonal from corner 0 (top-left) to corner 2 (bottom-right), the
    // pairing RectGeometry::FindRect recognises as one rectangle.
    static const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, v, indices);
}

}  // namespace engine::render
