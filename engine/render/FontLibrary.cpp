/*
 * Finds font files by family name and hands out shared SDL_ttf handles, caching both in one static
 * State. FindFile answers from its cache, then from a finished look-up ahead, then by asking
 * fontconfig directly. Chain builds on FindFile and Open to list the usable files for a family,
 * and Provides asks one of those files about a character. Handles stay open until TrimOpenFonts or
 * a statics reset closes them. State has no lock: the look-up thread works on its own copy of the
 * keys and returns its answers through a future.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/SdlContext.h"

namespace engine::render {

namespace {

const std::vector<std::string> kDefaultFallbacks = {"Noto Sans", "DejaVu Sans", "Noto Sans Thai"};
// Coverage questions do not depend on size; one small handle per file answers them.
constexpr int kCoverageSize = 16;

struct State {
    std::vector<std::string> fallbacks = kDefaultFallbacks;
    // FindFile's answers by family and bold. An empty string is kept too, so a missing family is
    // not looked up again.
    std::map<std::pair<std::string, bool>, std::string> files;
    // Depends on the fallback list, so SetFallbackFamilies clears it.
    std::map<std::pair<std::string, bool>, std::vector<std::string>> chains;
    // Open handles, each with the tick of its last Open, so a trim closes the least recently
    // used (a size readied ahead stays while newer ones come and go).
    struct OpenFont {
        TTF_Font* font;
        uint64_t lastUse;
    };
    std::map<std::pair<std::string, int>, OpenFont> fonts;
    uint64_t tick = 0;
    // Keyed by file alone: after one failure no further size of that file is tried.
    std::set<std::string> failed;  // files that would not open (logged once)
    std::set<std::string> warned;  // families without a match (logged once)
    // Files being looked up ahead (FindFilesAhead), and what they answered.
    std::future<std::map<std::pair<std::string, bool>, std::string>> lookingUp;
    // Answers wait here until FindFile moves them into files, which is also where a missing family
    // is logged.
    std::map<std::pair<std::string, bool>, std::string> foundAhead;
};

State& S() {
    static State state;
    return state;
}

void CloseAll() {
    for (auto& [key, open] : S().fonts)
        if (open.font) TTF_CloseFont(open.font);
    S().fonts.clear();
}

// The look-up ahead's answers, once it is done.
void TakeLookUp() {
    auto& s = S();
    if (!s.lookingUp.valid()) return;
    // get() blocks until the thread is done and leaves the future invalid, so the next call
    // returns at once.
    for (auto& [key, file] : s.lookingUp.get()) s.foundAhead.emplace(key, std::move(file));
}

StaticReset resetFonts([] {
    // The thread may still be inside fontconfig, so it finishes first. The handles are raw
    // pointers that replacing State would not close, hence CloseAll before the assignment.
    if (S().lookingUp.valid()) S().lookingUp.wait();
    CloseAll();
    S() = State{};
});

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload answers false for an unreadable path instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

std::string MatchFamily(const std::string& family, bool bold) {
    // A local static is initialised once even when two threads arrive together, and a failed
    // FcInit is remembered for the rest of the run.
    static bool fcReady = [] {
        if (FcInit() != FcTrue) return false;
        // Fontconfig's global configuration is only freed by FcFini; we hold no patterns. A
        // look-up ahead may still be using it when the program ends (this may run on its
        // thread): it finishes first.
        std::atexit([] {
            if (S().lookingUp.valid()) S().lookingUp.wait();
            FcFini();
        });
        return true;
    }();
    if (!fcReady) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return {};
    // Weight and slant go in before FcDefaultSubstitute, which fills in only what the pattern
    // leaves unspecified.
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with its closest font, so an unknown family usually yields some other
    // family's file rather than nothing.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        // The path belongs to the match, so it is copied into file before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // Only TrueType/OpenType files open with SDL_ttf; fontconfig may answer a bitmap font.
    auto ext = std::filesystem::path(file).extension().string();
    if (ext != ".ttf" && ext != ".otf" && ext != ".ttc" && ext != ".TTF" && ext != ".OTF") return {};
    return FileExists(file) ? file : std::string{};
}

// A family name to its file: a path taken as it is, else fontconfig's match.
std::string Resolve(const std::string& family, bool bold) {
    // The bold flag plays no part for a path: both weights give the same file.
    if (family.find('/') != std::string::npos) return FileExists(family) ? family : std::string{};
    return family.empty() ? std::string{} : MatchFamily(family, bold);
}

}  // namespace

bool FontLibrary::EnsureTtf() { return SdlContext::InitTtf(); }

void FontLibrary::FindFilesAhead(const std::vector<std::string>& families) {
    auto& s = S();
    // Collects an earlier look-up first, waiting if it still runs, so that its answers are left
    // out of the new keys.
    TakeLookUp();
    std::vector<std::string> names = families;
    names.insert(names.end(), s.fallbacks.begin(), s.fallbacks.end());
    std::vector<std::pair<std::string, bool>> keys;
    for (auto& name : names)
        for (bool bold : {false, true}) {
            auto key = std::make_pair(name, bold);
            // Skips what is already known or queued. Asking for Noto Sans with the default
            // fallbacks gives four names in two weights, but six keys.
            if (!s.files.count(key) && !s.foundAhead.count(key) &&
                std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        }
    if (keys.empty()) return;
    // The keys are captured by value because the thread outlives this call. The async policy
    // forces a real thread instead of running the work at the first get().
    s.lookingUp = std::async(std::launch::async, [keys] {
        std::map<std::pair<std::string, bool>, std::string> found;
        for (auto& [family, bold] : keys) found[{family, bold}] = Resolve(family, bold);
        return found;
    });
}

std::string FontLibrary::FindFile(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    auto& s = S();
    // Checked before TakeLookUp, so a name already answered does not wait for the thread.
    if (auto it = s.files.find(key); it != s.files.end()) return it->second;
    TakeLookUp();
    std::string file;
    if (auto ahead = s.foundAhead.find(key); ahead != s.foundAhead.end()) {
        file = ahead->second;
        s.foundAhead.erase(ahead);
    } else {
        file = Resolve(family, bold);
    }
    // warned holds the family only, so regular and bold both missing log once.
    if (file.empty() && s.warned.insert(family).second) Log::Warning("Fonts: no font file for '{}'", family);
    s.files[key] = file;
    return file;
}

std::vector<std::string> FontLibrary::Chain(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    auto& s = S();
    if (auto it = s.chains.find(key); it != s.chains.end()) return it->second;
    std::vector<std::string> chain;
    auto add = [&](const std::string& file) {
        if (file.empty() || std::find(chain.begin(), chain.end(), file) != chain.end()) return;
        // Opening the file proves it usable, and the handle then serves Provides, which asks at
        // the same size.
        if (!Open(file, kCoverageSize)) return;
        chain.push_back(file);
    };
    add(FindFile(family, bold));
    for (auto& fallback : s.fallbacks) add(FindFile(fallback, bold));
    s.chains[key] = chain;
    return chain;
}

void FontLibrary::SetFallbackFamilies(std::vector<std::string> families) {
    S().fallbacks = std::move(families);
    S().chains.clear();
}

const std::vector<std::string>& FontLibrary::fallbackFamilies() { return S().fallbacks; }

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize) {
    if (file.empty() || !EnsureTtf()) return nullptr;
    auto& s = S();
    // Sizes below 1 share the handle of size 1; IsOpen clamps the same way.
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) {
        it->second.lastUse = ++s.tick;
        return it->second.font;
    }
    // Comes after the handle look-up, so sizes already open are still served when another size of
    // the file has failed.
    if (s.failed.count(file)) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        s.failed.insert(file);
        Log::Warning("Fonts: cannot open '{}': {}", file, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    s.fonts[key] = {font, ++s.tick};
    return font;
}

void FontLibrary::TrimOpenFonts() {
    auto& fonts = S().fonts;
    // With 66 handles open, the two with the smallest ticks are closed. Coverage handles can go as
    // well; Provides opens them again on demand.
    while (fonts.size() > kMaxOpenFonts) {
        auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        fonts.erase(oldest);
    }
}

bool FontLibrary::IsOpen(const std::string& file, int pixelSize) {
    // Neither opens the font nor counts as a use, so asking does not affect which handle a trim
    // closes.
    return S().fonts.count({file, std::max(pixelSize, 1)}) > 0;
}

size_t FontLibrary::openFonts() { return S().fonts.size(); }

bool FontLibrary::Provides(const std::string& file, char32_t codepoint) {
    TTF_Font* font = Open(file, kCoverageSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint));
}

}  // namespace engine::render
