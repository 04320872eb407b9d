// Index of this file:
//   a small LRU map   the caches of shaped runs and of whole layouts
//   characters        code points and break classes
//   rich text         the tag parser and its runs
//   layout            line breaking, fitting, alignment and the cached entry points

#include "engine/core/Utf8.h"
#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/HtmlColor.h"

namespace engine::render {

namespace {

// ---- a small LRU map ----

// Bounded by entry count and by a byte budget (an entry's weight is the pixel memory it keeps
// alive); the least recently used entries leave first. The newest entry always stays.
template <typename V>
class Lru {
public:
    Lru(size_t capacity, size_t byteBudget) : capacity_(capacity), byteBudget_(byteBudget) {}
    // A hit moves the entry to the front. splice relinks the node without invalidating iterators,
    // so the index needs no update. The pointer is good until the entry is replaced, trimmed or
    // cleared.
    V* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }
    void Put(const std::string& key, V value, size_t bytes) {
        // An existing entry leaves first, along with its bytes, so a key never occupies two nodes
        // or counts twice towards the budget.
        if (auto it = index_.find(key); it != index_.end()) {
            bytes_ -= it->second->bytes;
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.push_front(Entry{key, std::move(value), bytes});
        index_[key] = order_.begin();
        bytes_ += bytes;
        Trim();
    }
    void SetCapacity(size_t capacity) {
        // Zero is raised to 1, in line with Trim keeping the newest entry.
        capacity_ = std::max<size_t>(capacity, 1);
        Trim();
    }
    void Clear() {
        order_.clear();
        index_.clear();
        bytes_ = 0;
    }
    size_t size() const { return index_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        V value;
        size_t bytes;
    };
    void Trim() {
        // Stops at one entry even if that one is over the budget. With a budget of 100, putting
        // 120 after 60 drops the 60 and keeps the 120.
        while (index_.size() > 1 && (index_.size() > capacity_ || bytes_ > byteBudget_)) {
            bytes_ -= order_.back().bytes;
            // The key is read from the list node, so the index entry has to go before the node
            // does.
            index_.erase(order_.back().key);
            order_.pop_back();
        }
    }
    size_t capacity_;
    size_t byteBudget_;
    size_t bytes_ = 0;
    std::list<Entry> order_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

size_t PixelBytes(const Texture& t) { return static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4; }

// A texture used by several quads counts once for each, and run textures are also weighed in the
// run cache, so this is an upper estimate of what a layout keeps alive.
size_t PixelBytes(const TextLayoutResult& r) {
    size_t bytes = 0;
    for (const auto& q : r.quads)
        if (q.texture) bytes += PixelBytes(*q.texture);
    return bytes;
}

struct CacheState {
    // Rasterized runs, and the layouts that hold them: each bounded to a few screens of text.
    Lru<std::shared_ptr<Texture>> runs{512, TextLayout::kCacheByteBudget};
    Lru<TextLayoutResult> layouts{256, TextLayout::kCacheByteBudget};
    TextLayout::CacheStats stats;
    // Families already reported as unusable, so that the error is logged once and not on every
    // layout.
    std::set<std::string> warnedFamilies;
};

CacheState& Caches() {
    static CacheState state;
    return state;
}

// Assigning a fresh state also restores the default capacities and forgets the warned families,
// which ClearCache leaves alone.
StaticReset resetCaches([] { Caches() = CacheState{}; });

using utf8::Append;
using utf8::Decode;
using utf8::Encode;

// ---- characters ----

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool IsZeroWidthBreak(char32_t c) { return c == 0x200B; }
// Marks that attach to the character before them: Latin and Thai combining marks, variation
// selectors and the zero-width joiners. BuildTokens uses this to keep them in one cluster.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200C || c == 0x200D;
}
// Characters every script uses: they keep the font of the text around them when it has them.
bool IsNeutral(char32_t c) {
    // Besides spaces and marks this takes in the no-break space and all ASCII except letters and
    // digits, so punctuation can stay in the surrounding run instead of splitting it.
    return IsBreakingSpace(c) || IsCombining(c) || c == 0xA0 ||
           (c < 0x80 && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')));
}

// ---- rich text ----

struct Style {
    Color color;
    // The size as set in the text, before pixelScale; Layouter::Px converts it.
    int size;
    bool bold;
    bool operator==(const Style&) const = default;
};

struct StyledChar {
    char32_t cp;
    int style;
};

std::string Lower(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        // An empty result matches no tag name, so a bracketed text with non-ASCII characters is
        // kept as plain text.
        if (c >= 0x80) return {};
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

// A tag's colour value: an HTML colour text, bare or in quotes.
std::optional<Color> ParseColorValue(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return ParseHtmlColor(v);
}

// Splits rich text into characters with an index into `styles`.
std::vector<StyledChar> ParseRich(const TextSettings& s, std::vector<Style>& styles) {
    std::u32string text = Decode(s.text);
    Style base{s.color, std::max(s.fontSize, 1), s.bold};
    // The bottom entry is the text's own setting and closing tags never pop it, so back() is valid
    // even with surplus closing tags.
    std::vector<Color> colors{s.color};
    std::vector<int> sizes{base.size};
    int boldDepth = 0;
    // Returns the index of an equal style if there is one. Text that goes back to an earlier look
    // then has the same index, and runs compare styles by index alone.
    auto styleIndex = [&]() {
        Style st{colors.back(), sizes.back(), base.bold || boldDepth > 0};
        for (size_t i = 0; i < styles.size(); ++i)
            if (styles[i] == st) return static_cast<int>(i);
        styles.push_back(st);
        return static_cast<int>(styles.size() - 1);
    };
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // Registers the base style before any character is read, so index 0 exists even if the text
    // yields none.
    int current = styleIndex();
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Dropped so that a CR LF pair counts as one line break.
        if (c == '\r') continue;
        if (c == '<' && s.richText) {
            size_t close = text.find('>', i + 1);
            // The limit stops a stray '<' from pairing with a '>' far away: the text between them
            // may be at most 63 characters.
            if (close != std::u32string::npos && close - i <= 64) {
                std::string tag = Lower(std::u32string_view(text).substr(i + 1, close - i - 1));
                // Recognised tags vanish from the output, and the italic ones do so without any
                // effect. Anything else leaves this false and is kept as plain text, starting with
                // its '<'.
                bool known = true;
                if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    // The depth counts nested tags, so an inner closing tag does not end the outer
                    // bold.
                    boldDepth = std::max(boldDepth - 1, 0);
                } else if (tag == "i" || tag == "/i") {
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.rfind("color=", 0) == 0) {
                    std::optional<Color> col = ParseColorValue(std::string_view(tag).substr(6));
                    known = col.has_value();
                    // The tag sets the colour; the text's own alpha still fades it.
                    if (known) colors.push_back({col->r, col->g, col->b, col->a * s.color.a});
                } else if (tag.rfind("size=", 0) == 0) {
                    std::string v = tag.substr(5);
                    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
                    char* end = nullptr;
                    long n = std::strtol(v.c_str(), &end, 10);
                    // The whole value has to be a number from 1 to 999. "size=12px" stops at the
                    // 'p', fails here and appears as text.
                    known = !v.empty() && end && *end == '\0' && n > 0 && n < 1000;
                    if (known) sizes.push_back(static_cast<int>(n));
                } else {
                    known = false;
                }
                if (known) {
                    current = styleIndex();
                    // Leaves i on the '>', which the loop's own increment then steps over.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({c, current});
    }
    return out;
}

// ---- layout ----

struct Unit {  // one cluster (a base character and its combining marks) or one space
    std::u32string text;
    int style;
    int font;  // index into Layouter::files
    bool space;
};

struct Token {
    // Break stands for a zero-width space. It carries no units; its effect is to end one Word so
    // that the next may wrap separately.
    enum Kind { Word, Space, Newline, Break } kind;
    std::vector<Unit> units;
    float width = 0;
};

// Neighbouring units of one style and font, measured and rasterized as a single string.
struct GlyphRun {
    std::u32string text;
    int style, font;
};

class Layouter {
public:
    // Keeps a reference to the settings, so they must outlive the Layouter. A scale of zero or
    // below counts as 1.
    Layouter(const TextSettings& s) : s_(s), scale_(s.pixelScale > 0 ? s.pixelScale : 1) {}

    // Has to succeed before Execute, because later steps read the front of a chain without
    // checking. Both weights are needed since a bold tag can switch between them.
    bool Prepare() {
        chains_[0] = FontLibrary::Chain(s_.fontFamily, false);
        chains_[1] = FontLibrary::Chain(s_.fontFamily, true);
        return !chains_[0].empty() && !chains_[1].empty();
    }

    // Each stage fills the member the next one reads: characters, tokens, lines, then quads. The
    // members only grow, so one object serves one layout.
    TextLayoutResult Execute() {
        chars_ = ParseRich(s_, styles_);
        BuildTokens();
        BreakLines();
        return Place();
    }

private:
    // Size 14 at scale 1.5 opens at 21 pixels; tiny sizes stop at 1. PrepareFont repeats this
    // formula, so the two must change together.
    int Px(int style) const { return std::max(1, static_cast<int>(std::lround(styles_[style].size * scale_))); }
    const std::vector<std::string>& ChainOf(int style) const { return chains_[styles_[style].bold ? 1 : 0]; }

    int FontIndex(const std::string& file) {
        for (size_t i = 0; i < files_.size(); ++i)
            if (files_[i] == file) return static_cast<int>(i);
        files_.push_back(file);
        return static_cast<int>(files_.size() - 1);
    }

    TTF_Font* Font(int font, int style) { return FontLibrary::Open(files_[font], Px(style)); }

    int ChooseFont(char32_t c, int style, int previous) {
        const auto& chain = ChainOf(style);
        // A neutral character stays in the previous font if that font has it, so a comma inside
        // text from a fallback font does not split the run.
        if (previous >= 0 && IsNeutral(c) && FontLibrary::Provides(files_[previous], c)) return previous;
        for (auto& file : chain)
            if (FontLibrary::Provides(file, c)) return FontIndex(file);
        // A mark that no font provides stays with the character before it instead of starting a
        // run of its own.
        if (previous >= 0 && IsCombining(c)) return previous;
        return FontIndex(chain.front());  // nobody has it: the primary font's missing-glyph box
    }

    float Measure(const std::u32string& text, int font, int style) {
        TTF_Font* f = Font(font, style);
        int w = 0, h = 0;
        if (!f || text.empty()) return 0;
        TTF_SizeUTF8(f, Encode(text).c_str(), &w, &h);
        return static_cast<float>(w);
    }

    // Width of units laid side by side, measuring each same-font stretch as one string.
    float MeasureUnits(const std::vector<Unit>& units) {
        float w = 0;
        // Each pass takes the longest stretch with one style and font, so spacing that the font
        // applies between neighbouring characters is included in the width.
        for (size_t i = 0; i < units.size();) {
            std::u32string text;
            size_t j = i;
            for (; j < units.size() && units[j].style == units[i].style && units[j].font == units[i].font; ++j)
                text += units[j].text;
            w += Measure(text, units[i].font, units[i].style);
            i = j;
        }
        return w;
    }

    void BuildTokens() {
        // Carried across spaces and line breaks, so neutral characters there also follow the font
        // before them.
        int previousFont = -1;
        for (size_t i = 0; i < chars_.size(); ++i) {
            char32_t c = chars_[i].cp;
            int style = chars_[i].style;
            if (c == '\n') {
                tokens_.push_back({Token::Newline, {}, 0});
                continue;
            }
            if (IsZeroWidthBreak(c)) {
                tokens_.push_back({Token::Break, {}, 0});
                continue;
            }
            int font = ChooseFont(c, style, previousFont);
            bool space = IsBreakingSpace(c);
            // From here on a tab is measured and drawn as one space.
            if (c == '\t') c = ' ';
            previousFont = font;
            Token::Kind kind = space ? Token::Space : Token::Word;
            // Characters of the same kind collect in one token. Newline and Break tokens get in
            // between, so text on either side of them forms separate tokens.
            if (tokens_.empty() || tokens_.back().kind != kind) tokens_.push_back({kind, {}, 0});
            auto& units = tokens_.back().units;
            // A combining mark joins the cluster before it (never split from its base).
            if (!space && IsCombining(c) && !units.empty() && !units.back().space) {
                // The mark takes over the style and font of its base, even if a tag between the
                // two changed the style.
                units.back().text += c;
                continue;
            }
            units.push_back({std::u32string(1, c), style, font, space});
        }
        // Measured once all tokens are complete, since later characters and marks still change a
        // token's units.
        for (auto& t : tokens_) t.width = MeasureUnits(t.units);
    }

    struct Line {
        std::vector<Unit> units;
        int baseStyle = 0;
    };

    // Widths are always measured over the whole candidate line: a glyph's ink can overhang its
    // advance, so summing separately measured words drifts from what is drawn.
    float WidthWith(const std::vector<Unit>& line, const std::vector<Unit>& more) {
        std::vector<Unit> all = line;
        all.insert(all.end(), more.begin(), more.end());
        return MeasureUnits(all);
    }

    void BreakLines() {
        const bool wrapping = s_.wrap && s_.width > 0;
        // The small allowance lets text exactly as wide as the box fit despite float rounding.
        const float maxW = s_.width * scale_ + 0.01f;
        Line cur;
        std::vector<Unit> pending;  // spaces waiting for the next word on this line
        std::vector<Unit> hardLine;  // the line as it would be without wrapping
        bool softStart = false;      // the current line began at a wrap: leading spaces go
        int lastStyle = chars_.empty() ? 0 : chars_.front().style;
        auto finish = [&](bool soft) {
            // An empty line has no characters to take a height from, so it remembers the latest
            // style seen. This has to be read before the line is moved away.
            cur.baseStyle = cur.units.empty() ? lastStyle : cur.units.front().style;
            lines_.push_back(std::move(cur));
            cur = {};
            // Spaces still waiting when a line ends are discarded, so wrapped lines carry none at
            // their end.
            pending.clear();
            softStart = soft;
        };
        auto append = [&](const std::vector<Unit>& units) {
            cur.units.insert(cur.units.end(), pending.begin(), pending.end());
            pending.clear();
            cur.units.insert(cur.units.end(), units.begin(), units.end());
        };
        auto endHardLine = [&] {
            while (!hardLine.empty() && hardLine.back().space) hardLine.pop_back();
            // Tracks the widest line as it would be without wrapping, for preferredSize.
            unwrappedWidth_ = std::max(unwrappedWidth_, MeasureUnits(hardLine));
            hardLine.clear();
        };
        for (auto& t : tokens_) {
            if (!t.units.empty()) lastStyle = t.units.back().style;
            switch (t.kind) {
                case Token::Newline:
                    endHardLine();
                    // After a real line break softStart is false, so spaces that follow are kept
                    // as indentation.
                    finish(false);
                    break;
                case Token::Break:
                    break;
                case Token::Space:
                    hardLine.insert(hardLine.end(), t.units.begin(), t.units.end());
                    // Spaces at the start of a wrapped line are skipped here, though they still
                    // count in hardLine.
                    if (softStart && cur.units.empty()) break;
                    pending.insert(pending.end(), t.units.begin(), t.units.end());
                    break;
                case Token::Word: {
                    hardLine.insert(hardLine.end(), t.units.begin(), t.units.end());
                    if (!wrapping) {
                        append(t.units);
                        break;
                    }
                    // The waiting spaces count only together with the word after them. In a box of
                    // 100 with 60 used and a space of 5, a word of 30 fits at 95, while one of 40
                    // would reach 105 and starts a new line without the space.
                    std::vector<Unit> candidate = pending;
                    candidate.insert(candidate.end(), t.units.begin(), t.units.end());
                    if (WidthWith(cur.units, candidate) <= maxW) {
                        append(t.units);
                    } else if (t.width <= maxW) {
                        // If the line holds nothing but waiting indentation, the indentation is
                        // dropped and the word goes on this line, with no blank line before it.
                        if (!cur.units.empty()) finish(true);
                        pending.clear();
                        append(t.units);
                    } else {
                        BreakLongWord(t, maxW, cur, pending, finish);
                    }
                    break;
                }
            }
        }
        endHardLine();
        // The last line is added if it has content. Empty output still gets one line, and so does
        // a final newline: "a\n" makes two lines.
        if (!cur.units.empty() || lines_.empty() || (!tokens_.empty() && tokens_.back().kind == Token::Newline))
            finish(false);
    }

    // A word wider than the box (or a line of a script without spaces): fill what is left of
    // the line, then carry on over new lines, breaking between clusters.
    template <typename Finish>
    void BreakLongWord(const Token& t, float maxW, Line& cur, std::vector<Unit>& pending, Finish& finish) {
        // With a box of 100 and clusters of 30, a word of ten clusters on an empty line is split
        // into 3, 3, 3 and 1.
        size_t i = 0;
        while (i < t.units.size()) {
            std::vector<Unit> piece = pending;
            size_t taken = 0;
            while (i < t.units.size()) {
                piece.push_back(t.units[i]);
                bool fits = WidthWith(cur.units, piece) <= maxW;
                // A fresh line takes at least one cluster, however wide.
                if (!fits && !(cur.units.empty() && taken == 0)) {
                    piece.pop_back();
                    break;
                }
                ++taken;
                ++i;
            }
            // Nothing taken means the rest of the current line was too narrow. The line is then
            // finished, and the next pass starts on a fresh one that takes at least one cluster,
            // so the loop always advances.
            if (taken > 0) {
                cur.units.insert(cur.units.end(), piece.begin(), piece.end());
                pending.clear();
            }
            // The line with the word's last piece stays open, so following words can share it.
            if (i < t.units.size()) finish(true);
        }
    }

    TextLayoutResult Place() {
        TextLayoutResult result;
        struct PlacedLine {
            std::vector<GlyphRun> runs;
            std::vector<float> widths;
            float width = 0, height = 0, ascent = 0;
        };
        std::vector<PlacedLine> placed;
        float maxLine = 0, total = 0;
        for (auto& line : lines_) {
            PlacedLine pl;
            for (auto& u : line.units) {
                // Words and the spaces between them merge here, so a line in one style and font
                // becomes a single texture.
                if (!pl.runs.empty() && pl.runs.back().style == u.style && pl.runs.back().font == u.font)
                    pl.runs.back().text += u.text;
                else
                    pl.runs.push_back({u.text, u.style, u.font});
            }
            // Trailing spaces neither show nor count for alignment.
            while (!pl.runs.empty()) {
                auto& text = pl.runs.back().text;
                while (!text.empty() && IsBreakingSpace(text.back())) text.pop_back();
                // A run emptied by the trimming is removed, and the run before it is trimmed in
                // turn.
                if (!text.empty()) break;
                pl.runs.pop_back();
            }
            // Line metrics come from the primary font at each size used, so a line of Thai is
            // as tall as a line of Latin.
            float skip = 0, ascent = 0;
            auto metrics = [&](int style) {
                TTF_Font* f = FontLibrary::Open(ChainOf(style).front(), Px(style));
                if (!f) return;
                skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(f)));
                ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
            };
            if (pl.runs.empty()) metrics(line.baseStyle);
            for (auto& r : pl.runs) {
                metrics(r.style);
                // Measured after trimming, so the widths match what is drawn and stay index for
                // index with the runs.
                float w = Measure(r.text, r.font, r.style);
                pl.widths.push_back(w);
                pl.width += w;
            }
            // The spacing scales the line's height but not its ascent, so the first baseline stays
            // put and the change falls below the text.
            pl.height = skip * s_.lineSpacing;
            pl.ascent = ascent;
            placed.push_back(std::move(pl));
        }
        float boxH = s_.height * scale_;
        // Keeps whole lines from the top, with half a pixel of tolerance. A box of 50 with lines
        // of 20 keeps two, since a third would reach 60; if even the first is too tall, none
        // remain.
        if (s_.clipVertical && s_.height > 0) {
            float used = 0;
            size_t keep = 0;
            while (keep < placed.size() && used + placed[keep].height <= boxH + 0.5f) used += placed[keep++].height;
            placed.resize(keep);
        }
        // Summed after clipping, so alignment and the reported sizes concern the lines that
        // remain.
        for (auto& pl : placed) {
            maxLine = std::max(maxLine, pl.width);
            total += pl.height;
        }
        // Without a set width the widest line acts as the box, so shorter lines can still be
        // centred or right-aligned against it.
        float boxW = s_.width > 0 ? s_.width * scale_ : maxLine;
        if (s_.height <= 0) boxH = total;
        float y = 0;
        // Whole pixels keep the text sharp. Text taller than the box gives a negative start and
        // spills over both ends.
        if (s_.verticalAlignment == TextSettings::Middle) y = std::round((boxH - total) / 2);
        if (s_.verticalAlignment == TextSettings::Bottom) y = boxH - total;
        int lineNo = 0;
        for (auto& pl : placed) {
            float x = 0;
            if (s_.alignment == TextSettings::Center) x = std::round((boxW - pl.width) / 2);
            if (s_.alignment == TextSettings::Right) x = boxW - pl.width;
            for (size_t i = 0; i < pl.runs.size(); ++i) {
                const auto& run = pl.runs[i];
                // A run of nothing but spaces needs no texture, though x still advances past it
                // below.
                bool ink = std::any_of(run.text.begin(), run.text.end(),
                                       [](char32_t c) { return !IsBreakingSpace(c) && c != 0xA0; });
                if (ink) {
                    TTF_Font* f = Font(run.font, run.style);
                    auto texture = f ? Rasterize(run, f) : nullptr;
                    if (texture) {
                        // Puts every run on the line's common baseline: with a line ascent of 30,
                        // a run whose font has an ascent of 12 starts 18 lower.
                        float top = y + pl.ascent - static_cast<float>(TTF_FontAscent(f));
                        // Positions are rounded in render pixels and only then divided by the
                        // scale, so textures land on whole pixels. The colour travels with the
                        // quad because the texture itself is white.
                        result.quads.push_back({texture,
                                                {std::round(x) / scale_, std::round(top) / scale_,
                                                 texture->width() / scale_, texture->height() / scale_},
                                                styles_[run.style].color, files_[run.font], lineNo});
                    }
                }
                // x itself is not rounded, so the rounding of one quad does not add up along the
                // line.
                x += pl.widths[i];
            }
            y += pl.height;
            ++lineNo;
        }
        result.lines = static_cast<int>(placed.size());
        // Back to unscaled units. The preferred width comes from the unwrapped lines, while the
        // height is that of the lines as they were broken and kept.
        result.contentSize = {maxLine / scale_, total / scale_};
        result.preferredSize = {unwrappedWidth_ / scale_, total / scale_};
        return result;
    }

    std::shared_ptr<Texture> Rasterize(const GlyphRun& run, TTF_Font* font) {
        std::string utf8 = Encode(run.text);
        // Font file, pixel size and text identify a run. Colour is left out, so the same words in
        // different colours share one texture.
        std::string key = fmt::format("{}\x1f{}\x1f{}", files_[run.font], Px(run.style), utf8);
        auto& caches = Caches();
        if (auto* hit = caches.runs.Find(key)) {
            ++caches.stats.runHits;
            // Returns its own shared_ptr, so the texture survives even if the cache later evicts
            // the entry.
            return *hit;
        }
        ++caches.stats.runMisses;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        // RGBA32 means the bytes R, G, B, A in that order on any byte order of the machine, which
        // matches the texture's layout.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
        auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
        auto& px = texture->mutablePixels();
        SDL_LockSurface(rgba);
        // Copied row by row because a surface's pitch can be larger than its width times four.
        for (int row = 0; row < rgba->h; ++row)
            std::memcpy(px.data() + static_cast<size_t>(row) * rgba->w * 4,
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        caches.runs.Put(key, texture, PixelBytes(*texture));
        return texture;
    }

    const TextSettings& s_;
    float scale_;
    std::vector<std::string> chains_[2];
    std::vector<std::string> files_;
    std::vector<Style> styles_;
    std::vector<StyledChar> chars_;
    std::vector<Token> tokens_;
    std::vector<Line> lines_;
    float unwrappedWidth_ = 0;
};

// The settings as a cache key: the texts, then every other field's bytes. Built into a kept
// string, so a lookup (every cached label, every frame it is measured) formats nothing and,
// once the string has grown, allocates nothing.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    // Copies raw memory, so T must have no padding and no pointers. The calls here pass sizes and
    // arrays of float and int.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

const std::string& LayoutKey(const TextSettings& s) {
    // One string is reused, so the returned reference holds its value only until the next call.
    static std::string key;
    key.clear();
    // The length in front keeps the two texts apart: "ab" with "c" would otherwise give the same
    // bytes as "a" with "bc".
    AppendBytes(key, s.text.size());
    key += s.text;
    AppendBytes(key, s.fontFamily.size());
    key += s.fontFamily;
    // Floats by their bits, with 0 and -0 as one key (they lay out alike).
    auto number = [](float f) { return f == 0 ? 0.0f : f; };
    const float floats[] = {number(s.color.r), number(s.color.g), number(s.color.b), number(s.color.a),
                            number(s.width),   number(s.height),  number(s.lineSpacing), number(s.pixelScale)};
    AppendBytes(key, floats);
    // Flags and enums are widened to int so the array has no padding bytes. A new setting that
    // affects the layout must be added to the key, or a changed value would answer the old layout.
    const int ints[] = {s.fontSize, s.bold, s.richText, static_cast<int>(s.alignment),
                        static_cast<int>(s.verticalAlignment), s.wrap, s.clipVertical};
    AppendBytes(key, ints);
    return key;
}

}  // namespace

TextLayoutResult TextLayout::Layout(const TextSettings& settings) {
    auto& caches = Caches();
    const std::string& key = LayoutKey(settings);
    if (auto* hit = caches.layouts.Find(key)) {
        ++caches.stats.layoutHits;
        // The caller gets a copy of the result, while the textures in it stay shared with the
        // cache.
        return *hit;
    }
    ++caches.stats.layoutMisses;
    // Returns a result without lines and stores nothing, so empty text counts as a miss each time.
    if (settings.text.empty()) return {};
    std::string ownKey = key;  // the kept key string is reused by the next lookup
    // Runs before the Layouter takes any TTF_Font pointer.
    FontLibrary::TrimOpenFonts();
    Layouter layouter(settings);
    if (!layouter.Prepare()) {
        // insert reports true only for a family not yet in the set. The failure is not cached, so
        // the next call looks for a font again.
        if (caches.warnedFamilies.insert(settings.fontFamily).second)
            Log::Error("TextLayout: no usable font for '{}'; its text is not drawn", settings.fontFamily);
        return {};
    }
    TextLayoutResult result = layouter.Execute();
    caches.layouts.Put(ownKey, result, PixelBytes(result));
    return result;
}

// Does the slow first work for a font ahead of its first layout. It adds nothing to the run and
// layout caches, and it returns quietly if no font can be opened.
void TextLayout::PrepareFont(const TextSettings& style) {
    FontLibrary::TrimOpenFonts();
    // Both weights' chains, as a layout asks for them (a <b> tag may need the other).
    const auto chain = FontLibrary::Chain(style.fontFamily, style.bold);
    FontLibrary::Chain(style.fontFamily, !style.bold);
    if (chain.empty()) return;
    const float scale = style.pixelScale > 0 ? style.pixelScale : 1;
    // The size a layout of this style asks for (Layouter::Px).
    const int px = std::max(1, static_cast<int>(std::lround(std::max(style.fontSize, 1) * scale)));
    TTF_Font* font = FontLibrary::Open(chain.front(), px);
    if (!font) return;
    // The 95 printable ASCII characters, put together once.
    static const std::string sample = [] {
        std::string s;
        for (char c = ' '; c <= '~'; ++c) s += c;
        return s;
    }();
    int w = 0, h = 0;
    // Measuring and rendering the sample makes SDL_ttf load these glyphs, which it keeps with the
    // open font. The surface itself is not needed and is freed at once.
    TTF_SizeUTF8(font, sample.c_str(), &w, &h);
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, sample.c_str(), SDL_Color{255, 255, 255, 255}))
        SDL_FreeSurface(surface);
}

TextLayout::CacheStats TextLayout::cacheStats() {
    auto& caches = Caches();
    CacheStats s = caches.stats;
    // The stored stats hold the hit and miss counters; sizes are read from the caches at the
    // moment of asking.
    s.runEntries = caches.runs.size();
    s.layoutEntries = caches.layouts.size();
    s.runBytes = caches.runs.bytes();
    s.layoutBytes = caches.layouts.bytes();
    return s;
}

void TextLayout::SetCacheCapacity(size_t runs, size_t layouts) {
    // A smaller capacity evicts old entries right away, and the byte budgets go on applying as
    // before.
    Caches().runs.SetCapacity(runs);
    Caches().layouts.SetCapacity(layouts);
}

void TextLayout::ClearCache() {
    auto& caches = Caches();
    caches.runs.Clear();
    caches.layouts.Clear();
    // The counters restart too, while the capacities and the list of warned families stay as they
    // are.
    caches.stats = {};
}

}  // namespace engine::render
