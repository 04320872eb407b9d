#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine::render {

// Font files by family name (fontconfig) and open SDL_ttf handles per (file, pixel size).
// A failure to find or open a font logs once per name and answers empty/null.
class FontLibrary {
public:
    // The file fontconfig matches for a family (and bold weight); a name containing '/' is
    // taken as a file path. "" when nothing matches or the file is missing.
    static std::string FindFile(const std::string& family, bool bold);
    // Looks the files of these families and of the fallback families up, in both weights, on
    // a thread of its own, so that the first text drawn finds them: fontconfig's first use
    // reads its whole configuration and font list, several milliseconds. FindFile and Chain
    // take the answers (waiting for a look-up still under way); the thread touches nothing
    // else, so call this where no font has been asked for yet (the app's start).
    static void FindFilesAhead(const std::vector<std::string>& families);
    // Files to try, in order, for text asked in `family`: the family itself, then the fallback
    // families (deduplicated; missing ones left out).
    static std::vector<std::string> Chain(const std::string& family, bool bold);
    // Fallback families tried after the requested one (default: Noto Sans, DejaVu Sans,
    // Noto Sans Thai). Reset by ResetStatics.
    static void SetFallbackFamilies(std::vector<std::string> families);
    static const std::vector<std::string>& fallbackFamilies();

    // Open handles kept at most, over every file and size, after a TrimOpenFonts.
    static constexpr size_t kMaxOpenFonts = 64;

    // An open font, owned by the library (valid until TrimOpenFonts or ResetStatics); null when
    // it cannot open. Each call counts as a use of the handle.
    static _TTF_Font* Open(const std::string& file, int pixelSize);
    static bool Provides(const std::string& file, char32_t codepoint);
    // Handles open now, of every file and size; whether one (file, size) is among them.
    static size_t openFonts();
    static bool IsOpen(const std::string& file, int pixelSize);
    // Closes the least recently used handles while more than kMaxOpenFonts are open. Handles
    // from Open stay valid until this is called, so call it only where none is held (the
    // start of a layout).
    static void TrimOpenFonts();

    // True when SDL_ttf is up (initialised on first use, no video needed).
    static bool EnsureTtf();
};

}  // namespace engine::render
