#pragma once

namespace engine::render {

// Idempotent SDL start-up for the render module: each subsystem is initialised once per
// process and left up (tests create and drop renderers many times; SDL_ttf and fontconfig
// are expensive to restart and their handles are cached).
class SdlContext {
public:
    // SDL video (for windows). False, with the SDL error logged once, when there is no display.
    static bool InitVideo();
    // SDL_image decoders (PNG, JPEG); decoding works without video.
    static bool InitImage();
    // SDL_ttf; works without video.
    static bool InitTtf();
};

}  // namespace engine::render
