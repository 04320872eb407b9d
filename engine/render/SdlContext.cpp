#include "engine/render/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine::render {

bool SdlContext::InitVideo() {
    // SDL counts subsystem inits itself; we init once and never quit, so repeated windows in
    // one process (tests) are cheap and safe.
    static int state = 0;  // 0 untried, 1 up, -1 failed
    if (state == 0 || (state == 1 && !SDL_WasInit(SDL_INIT_VIDEO))) {
        state = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0 ? 1 : -1;
        if (state < 0) Log::Warning("SDL video unavailable: {}", SDL_GetError());
    }
    return state > 0;
}

bool SdlContext::InitImage() {
    static bool done = false;
    if (!done) {
        done = true;
        int want = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(want) & want) != want) Log::Warning("SDL_image: {}", IMG_GetError());
    }
    return true;
}

bool SdlContext::InitTtf() {
    if (TTF_WasInit()) return true;
    static bool warned = false;
    if (TTF_Init() == 0) return true;
    if (!warned) Log::Error("SDL_ttf unavailable: {}", TTF_GetError());
    warned = true;
    return false;
}

}  // namespace engine::render
