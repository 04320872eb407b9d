/*
 * Draws the game's pictures pixel by pixel on the CPU and supplies the recipes for its synthesized
 * sounds. Most shapes are signed distance functions, negative inside and positive outside, over a
 * square running from -1 to 1; Paint and DrawBall turn a distance into edge coverage and blend a
 * colour into an RGBA texture. Ball, Booster, Glow and Link go through Cached, which draws on the
 * first request for a key and then returns the same shared sprite. RegisterSounds stands apart
 * from that cache: it hands AudioClip one maker function per sound name.
 */
#include "game/Art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Statics.h"
#include "foundation/AudioManager.h"
#include "game/GameManager.h"
#include "game/PanelGame.h"
#include "engine/render/SpriteFactory.h"

using engine::Color;
using engine::Vector2;
using engine::render::Sprite;
using engine::render::SpriteFactory;
using engine::render::Texture;

namespace {

// The map is built on first use, so it exists whenever a caller or the reset below reaches it,
// whatever the order of static initialization.
std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}
// Clearing drops only the cache's own references: a sprite still held elsewhere lives on, and the
// next request for its key draws a new one.
engine::StaticReset resetCache([] { Cache().clear(); });

// The key must name everything the picture depends on, because a hit returns the stored sprite
// without calling draw. On a miss draw runs before this returns, so callers may capture their
// locals by reference.
std::shared_ptr<Sprite> Cached(const std::string& key, const std::function<std::shared_ptr<Texture>()>& draw) {
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    auto sprite = Sprite::FromTexture(draw(), key);
    Cache()[key] = sprite;
    return sprite;
}

// ---- signed distances in unit space: -1..1 across the picture, y down ----

float Len(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float SdCircle(Vector2 p, Vector2 c, float r) { return Len(p - c) - r; }
// Projects p onto the line through a and b and clamps to the segment, which gives round ends. With
// a at (0,0), b at (1,0) and p at (2,0), h is cut from 2 to 1 and the distance is 1 - halfWidth.
// The 1e-9 floor avoids dividing by zero when a equals b.
float SdSegment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    Vector2 pa = p - a, ba = b - a;
    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return Len(pa - ba * h) - halfWidth;
}
// Keeps the smallest squared distance to an edge, taking one square root at the end, and finds the
// sign by counting crossings of a horizontal ray from p: an odd count means inside. The list must
// not be empty, since v[0] is read first.
float SdPolygon(Vector2 p, std::span<const Vector2> v) {
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-9f), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // The first test passes only when the edge's ends lie on different sides of p.y, so the
        // division never meets a horizontal edge with a zero height.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}
// Corners written in place: an initializer list lives on the stack (no allocation a pixel).
float SdPolygon(Vector2 p, std::initializer_list<Vector2> v) { return SdPolygon(p, std::span<const Vector2>(v.begin(), v.size())); }
// Starts at -PI/2, which is straight up because y points down, and alternates outer and inner
// corners. Five points give ten corners, 36 degrees apart.
std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner, int points) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float a = -engine::Mathf::PI / 2 + i * engine::Mathf::PI / points;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// The symbol of each ball, about half the ball across.
float SymbolDistance(BallType type, Vector2 p) {
    switch (type) {
        case BallType::BLUE:  // a ring
            // Distance to a circle of radius 0.27, thickened by 0.085 both ways: the ring spans
            // radii 0.185 to 0.355.
            return std::fabs(Len(p) - 0.27f) - 0.085f;
        case BallType::GREEN: {  // a leaf: two arcs meeting in points, tilted
            float cs = std::cos(0.6f), sn = std::sin(0.6f);
            Vector2 q{p.x * cs - p.y * sn, p.x * sn + p.y * cs};
            // The larger of two distances is the overlap of the two circles, here a lens 0.34
            // thick at its middle. Taking the smaller, as the heart does, joins shapes instead.
            return std::max(SdCircle(q, {0.0f, 0.25f}, 0.42f), SdCircle(q, {0.0f, -0.25f}, 0.42f));
        }
        case BallType::PURPLE:  // a diamond
            // Subtracting a constant from a distance grows the shape by that much and rounds its
            // corners.
            return SdPolygon(p, {{0, -0.42f}, {0.32f, 0}, {0, 0.42f}, {-0.32f, 0}}) - 0.02f;
        case BallType::RED: {  // a heart
            float lobes = std::min(SdCircle(p, {-0.15f, -0.1f}, 0.17f), SdCircle(p, {0.15f, -0.1f}, 0.17f));
            float point = SdPolygon(p, {{-0.31f, -0.03f}, {0, -0.08f}, {0.31f, -0.03f}, {0, 0.36f}});
            return std::min(lobes, point - 0.01f);
        }
        case BallType::YELLOW: {  // a star; its corners once, not at every pixel
            static const std::vector<Vector2> star = StarPoints({0, 0.03f}, 0.42f, 0.18f, 5);
            return SdPolygon(p, std::span<const Vector2>(star)) - 0.02f;
        }
    }
    // A value outside the enum gets a distance far beyond any edge, so the ball is drawn without a
    // symbol.
    return 1;
}

// The alpha of symbol is not written to the picture; DrawBall uses it as the strength with which
// the symbol's colour replaces the shaded ball.
struct BallLook {
    Color base;
    Color symbol;
};

BallLook LookOf(BallType type) {
    switch (type) {
        case BallType::BLUE: return {Color::FromRGB(0x2F8CF0), Color(1, 1, 1, 0.92f)};
        case BallType::GREEN: return {Color::FromRGB(0x1DB87A), Color(1, 1, 1, 0.92f)};
        case BallType::PURPLE: return {Color::FromRGB(0xA05AE0), Color(1, 1, 1, 0.92f)};
        case BallType::RED: return {Color::FromRGB(0xF0543C), Color(1, 1, 1, 0.92f)};
        case BallType::YELLOW: return {Color::FromRGB(0xFFC928), Color::FromRGB(0x8A4B00, 0.85f)};
    }
    return {Color::white(), Color::white()};
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Straight-alpha "over" of one colour onto a pixel.
void BlendOver(uint8_t* px, Color c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    // The old alpha is read before anything is written, because the three colour mixes below still
    // need it.
    float da = px[3] / 255.0f;
    float outA = a + da * (1 - a);
    auto mix = [&](int i, float src) {
        float dst = px[i] / 255.0f;
        // Dividing by outA keeps the stored colour unmultiplied by alpha. White at half coverage
        // over an empty pixel stays full white with alpha 0.5, not grey.
        float v = outA > 0 ? (src * a + dst * da * (1 - a)) / outA : 0;
        px[i] = ToByte(v);
    };
    mix(0, c.r);
    mix(1, c.g);
    mix(2, c.b);
    px[3] = ToByte(outA);
}

// Paints a shape (distance in unit space) in one colour onto the texture.
void Paint(Texture& t, const std::function<float(Vector2)>& sd, Color c) {
    int w = t.width(), h = t.height();
    // One pixel's width in unit space, taken from the width alone, so edges are equally soft both
    // ways only on a square texture.
    float pixel = 2.0f / w;
    auto& px = t.mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres: with a width of 4, x runs -0.75, -0.25, 0.25, 0.75,
            // symmetric about the middle.
            Vector2 p{(x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1};
            // Coverage is 0.5 on the outline, 1 from half a pixel inside and 0 from half a pixel
            // outside, which smooths the edge.
            float cov = std::clamp(0.5f - sd(p) / pixel, 0.0f, 1.0f);
            if (cov > 0) BlendOver(&px[(static_cast<size_t>(y) * w + x) * 4], c, cov);
        }
}

std::shared_ptr<Texture> DrawBall(BallType type, int d) {
    auto t = std::make_shared<Texture>(d, d);
    auto& px = t->mutablePixels();
    BallLook look = LookOf(type);
    // The light comes from the upper left and towards the viewer. The second vector is the halfway
    // direction between the light and a viewer at (0,0,1), hence the + 1 on z; it places the
    // highlight.
    const float lx = -0.45f, ly = -0.55f, lz = 0.70f, ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const float hx = lx / ll, hy = ly / ll, hz = lz / ll + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    float pixel = 2.0f / d;
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            Vector2 p{(x + 0.5f) / d * 2 - 1, (y + 0.5f) / d * 2 - 1};
            float r = Len(p);
            // The ball fills 94% of the square; the rest is a soft contact shadow below it.
            float radius = 0.94f;
            float cov = std::clamp(0.5f - (r - radius) / pixel, 0.0f, 1.0f);
            uint8_t* o = &px[(static_cast<size_t>(y) * d + x) * 4];
            float shadow = std::clamp(1 - Len({p.x, (p.y - 0.06f)}) / 1.0f, 0.0f, 1.0f);
            o[0] = o[1] = o[2] = 10;
            // Shadow fades out where the ball covers the pixel. It is stored before the ball is
            // blended, because the last step reads it back as the colour underneath.
            o[3] = ToByte(0.35f * shadow * shadow * (1 - cov));
            if (cov <= 0) continue;
            // Partly covered edge pixels can lie just outside the radius; the cap at 1 keeps the
            // square root below from going negative and yielding NaN.
            float nx = p.x / radius, ny = p.y / radius, d2 = std::min(nx * nx + ny * ny, 1.0f);
            float nz = std::sqrt(1 - d2);
            float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / ll);
            float specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 30.0f);
            // Runs from 0.66 in shade to 1.10 facing the light; ToByte cuts any excess at the end.
            // The rim then darkens the outer fifth: at 0.9 of the radius rim is 0.5 and shade
            // drops by 7.5%.
            float shade = 0.66f + 0.44f * diffuse;
            float rim = std::clamp((std::sqrt(d2) - 0.8f) / 0.2f, 0.0f, 1.0f);
            shade *= 1 - 0.3f * rim * rim;
            Color c{look.base.r * shade, look.base.g * shade, look.base.b * shade, 1};
            // The symbol sits on the face, with a thin dark edge so it reads on every hue.
            float sd = SymbolDistance(type, p);
            float edge = std::clamp(0.5f - (sd - 0.045f) / pixel, 0.0f, 1.0f);
            float inner = std::clamp(0.5f - sd / pixel, 0.0f, 1.0f);
            // Order matters in these three blends: the dark edge reaches 0.045 beyond the symbol,
            // the symbol then covers its middle, and the highlight goes last so it shines over
            // both.
            c = Color::Lerp(c, {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1}, edge * 0.45f);
            c = Color::Lerp(c, {look.symbol.r, look.symbol.g, look.symbol.b, 1}, inner * look.symbol.a);
            c = Color::Lerp(c, {1, 1, 1, 1}, specular * 0.7f);
            Color under{o[0] / 255.0f, o[1] / 255.0f, o[2] / 255.0f, o[3] / 255.0f};
            Color out = Color::Lerp(under, c, cov);
            out.a = under.a + (1 - under.a) * cov;
            o[0] = ToByte(out.r);
            o[1] = ToByte(out.g);
            o[2] = ToByte(out.b);
            o[3] = ToByte(out.a);
        }
    return t;
}

}  // namespace

// Comes from the same table DrawBall shades from, so effects tinted with it match the ball.
Color Art::BallColor(BallType type) { return LookOf(type).base; }

std::shared_ptr<Sprite> Art::Ball(BallType type, int diameter) {
    // Clamped before the key is built, so requests for 3 and for 8 share one sprite, and DrawBall
    // never divides by a zero size.
    diameter = std::max(diameter, 8);
    return Cached(fmt::format("game/ball/{}/{}", static_cast<int>(type), diameter),
                  [&] { return DrawBall(type, diameter); });
}

std::shared_ptr<Sprite> Art::Booster(BoosterIcon icon, int size) {
    size = std::max(size, 16);
    // Each Paint call blends over the earlier ones, so the calls in a case run from the back layer
    // to the front.
    return Cached(fmt::format("game/booster/{}/{}", static_cast<int>(icon), size), [&] {
        auto t = std::make_shared<Texture>(size, size);
        const Color ink = Color::FromRGB(0x2A1E5C);
        switch (icon) {
            case BoosterIcon::Bomb:
                Paint(*t, [](Vector2 p) { return SdCircle(p, {-0.08f, 0.14f}, 0.58f); }, ink);
                Paint(*t, [](Vector2 p) { return SdCircle(p, {-0.28f, -0.06f}, 0.16f); }, Color(1, 1, 1, 0.45f));
                Paint(*t, [](Vector2 p) { return SdSegment(p, {0.28f, -0.3f}, {0.46f, -0.5f}, 0.1f); }, ink);
                // The corners are computed once in the capture, since the body of the lambda runs
                // for each pixel.
                Paint(*t, [pts = StarPoints({0.6f, -0.64f}, 0.3f, 0.12f, 6)](Vector2 p) { return SdPolygon(p, std::span<const Vector2>(pts)); },
                      Color::FromRGB(0xFF8A1F));
                Paint(*t, [](Vector2 p) { return SdCircle(p, {0.6f, -0.64f}, 0.09f); }, Color::FromRGB(0xFFF1A8));
                break;
            case BoosterIcon::Refresh: {
                // Angles come from atan2, with y down, so negative angles are the upper half.
                // Outside its angular range the arc reports a distance of 1, which Paint treats as
                // no coverage.
                auto arc = [](Vector2 p, float from, float to) {
                    float a = std::atan2(p.y, p.x);
                    float ring = std::fabs(Len(p) - 0.55f) - 0.12f;
                    bool inArc = from < to ? (a >= from && a <= to) : (a >= from || a <= to);
                    return inArc ? ring : 1.0f;
                };
                Color c = Color::FromRGB(0x1DB87A);
                Paint(*t, [&](Vector2 p) { return arc(p, -2.6f, -0.3f); }, c);
                // The second arc and its arrowhead are the first pair turned by half a circle:
                // -2.6 + PI is about 0.54 and -0.3 + PI about 2.84.
                Paint(*t, [&](Vector2 p) { return arc(p, 0.54f, 2.84f); }, c);
                Paint(*t, [](Vector2 p) { return SdPolygon(p, {{0.28f, -0.3f}, {0.82f, -0.3f}, {0.55f, 0.08f}}); }, c);
                Paint(*t, [](Vector2 p) { return SdPolygon(p, {{-0.28f, 0.3f}, {-0.82f, 0.3f}, {-0.55f, -0.08f}}); }, c);
                break;
            }
            case BoosterIcon::SameColour: {
                Color bolt = Color::FromRGB(0xFFC928);
                Paint(*t, [](Vector2 p) {
                    return std::min(SdSegment(p, {-0.52f, 0.45f}, {0.0f, -0.45f}, 0.07f),
                                    SdSegment(p, {0.0f, -0.45f}, {0.52f, 0.45f}, 0.07f));
                }, bolt);
                Color dot = Color::FromRGB(0xA05AE0);
                // The dots come after the connecting lines so that they hide the line ends, which
                // share the same three centres.
                for (Vector2 c : {Vector2{-0.52f, 0.45f}, Vector2{0.0f, -0.45f}, Vector2{0.52f, 0.45f}}) {
                    Paint(*t, [c](Vector2 p) { return SdCircle(p, c, 0.3f); }, dot);
                    Paint(*t, [c](Vector2 p) { return SdCircle(p, c + Vector2{-0.09f, -0.09f}, 0.09f); },
                          Color(1, 1, 1, 0.6f));
                }
                break;
            }
            case BoosterIcon::ClearAll:
                Paint(*t, [pts = StarPoints({0, 0.04f}, 0.92f, 0.42f, 8)](Vector2 p) { return SdPolygon(p, std::span<const Vector2>(pts)); },
                      Color::FromRGB(0xFF8A1F));
                Paint(*t, [pts = StarPoints({0, 0.04f}, 0.6f, 0.3f, 8)](Vector2 p) { return SdPolygon(p, std::span<const Vector2>(pts)); },
                      Color::FromRGB(0xFFC928));
                Paint(*t, [](Vector2 p) { return SdCircle(p, {0, 0.04f}, 0.2f); }, Color::FromRGB(0xFFF6D0));
                break;
        }
        return t;
    });
}

std::shared_ptr<Sprite> Art::Glow(int diameter) {
    diameter = std::max(diameter, 4);
    return Cached(fmt::format("game/glow/{}", diameter), [&] {
        auto t = std::make_shared<Texture>(diameter, diameter);
        auto& px = t->mutablePixels();
        for (int y = 0; y < diameter; ++y)
            for (int x = 0; x < diameter; ++x) {
                Vector2 p{(x + 0.5f) / diameter * 2 - 1, (y + 0.5f) / diameter * 2 - 1};
                float f = std::clamp(1 - Len(p), 0.0f, 1.0f);
                uint8_t* o = &px[(static_cast<size_t>(y) * diameter + x) * 4];
                // Colour stays white even where alpha is zero, so smooth scaling does not blend
                // dark fringes into the glow.
                o[0] = o[1] = o[2] = 255;
                // Squaring makes the falloff soft: halfway out f is 0.5 and alpha only 0.25,
                // stored as 64.
                o[3] = ToByte(f * f);
            }
        return t;
    });
}

std::shared_ptr<Sprite> Art::Panel(float radius) { return SpriteFactory::RoundedRect(128, 128, radius); }

std::shared_ptr<Sprite> Art::Backdrop() {
    // Four pixels of width suffice because the colour changes only from top to bottom.
    return SpriteFactory::Gradient(4, 256, kBackdropTop, kBackdropBottom);
}

std::shared_ptr<Sprite> Art::Link() {
    return Cached("game/link", [] {
        const int w = 32, h = 32;
        auto t = std::make_shared<Texture>(w, h);
        auto& px = t->mutablePixels();
        for (int y = 0; y < h; ++y) {
            // v is the distance from the band's centre line, and nothing below depends on x, so
            // stretching the sprite lengthwise does not distort it.
            float v = std::fabs((y + 0.5f) / h * 2 - 1);
            float core = std::clamp(1 - v / 0.3f, 0.0f, 1.0f);
            float glow = std::clamp(1 - v, 0.0f, 1.0f);
            for (int x = 0; x < w; ++x) {
                uint8_t* o = &px[(static_cast<size_t>(y) * w + x) * 4];
                o[0] = 255;
                o[1] = ToByte(0.85f + 0.15f * core);
                o[2] = ToByte(0.45f + 0.55f * core);
                // The core ends at v = 0.3 and the faint glow carries on to the edge: at v = 0.5
                // core is 0 and alpha is 0.25 * 0.7 = 0.175.
                o[3] = ToByte(std::max(core, glow * glow * 0.7f));
            }
        }
        return t;
    });
}

namespace {

using engine::audio::AudioClip;
using engine::audio::SoundSynth;

// Deterministic noise for blasts and whooshes.
float Noise(double t) {
    // Turns the time into a sample index and hashes it, so the same t gives the same noise on each
    // run. The unsigned arithmetic wraps by design, and the last line maps 31 bits onto -1 to 1.
    auto n = static_cast<uint32_t>(t * SoundSynth::kRate);
    n = (n << 13) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    return 1.0f - static_cast<float>(n & 0x7fffffffu) / 1073741824.0f;
}

// Rises linearly during the attack, then decays exponentially. By t = length it is down to about
// e^-5, under 1%, so a clip cut there ends without a click. Pass the clip's own length.
float Envelope(double t, double attack, double length) {
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) * 5.0 / length));
}

// Adds the sound folder to the name here, so callers pass the bare name.
void Register(const std::string& name, std::function<std::shared_ptr<AudioClip>()> make) {
    AudioClip::RegisterGenerated(std::string(Halcyra::AudioManager::kSoundFolder) + name, std::move(make));
}

}  // namespace

void Art::RegisterSounds() {
    static bool done = false;
    if (done) return;
    // This flag is not touched by the sprite cache's reset, so the names are registered once per
    // process.
    done = true;
    const float N = 0;  // a rest
    Register(GameManager::kClickSound, [] { return SoundSynth::Click(GameManager::kClickSound); });
    // Captures by value because the maker is stored and may run after this function has returned,
    // when N is gone.
    Register(GameManager::kMusicSound, [=] {
        // A light pentatonic bar pattern at 104 bpm: sixteen beats, loops without a seam.
        auto n = [](int s) { return SoundSynth::Note(s); };
        return SoundSynth::MusicLoop(GameManager::kMusicSound,
                                     {n(3), n(7), n(10), n(7), n(12), N, n(10), n(7), n(5), n(8), n(12), n(8), n(15),
                                      n(12), n(10), N},
                                     104);
    });
    Register("ball_lone", [] { return SoundSynth::Pop("ball_lone", 260); });
    Register("pop_small", [] { return SoundSynth::Pop("pop_small", 760); });
    Register("pop_medium", [] { return SoundSynth::Pop("pop_medium", 960); });
    Register("pop_big", [] { return SoundSynth::Pop("pop_big", 1200); });
    Register("combo_good", [] {
        return SoundSynth::Arpeggio("combo_good", {SoundSynth::Note(7), SoundSynth::Note(12)}, 0.08f);
    });
    Register("combo_great", [] {
        return SoundSynth::Arpeggio("combo_great", {SoundSynth::Note(7), SoundSynth::Note(11), SoundSynth::Note(14)}, 0.08f);
    });
    Register("combo_amazing", [] {
        return SoundSynth::Arpeggio("combo_amazing",
                                    {SoundSynth::Note(7), SoundSynth::Note(11), SoundSynth::Note(14), SoundSynth::Note(19)},
                                    0.07f);
    });
    Register(PanelGame::kEraseSound, [] { return SoundSynth::Pop(PanelGame::kEraseSound, 820); });
    Register(PanelGame::kLevelClearSound, [] {
        return SoundSynth::Arpeggio(PanelGame::kLevelClearSound,
                                    {SoundSynth::Note(3), SoundSynth::Note(7), SoundSynth::Note(10), SoundSynth::Note(15)},
                                    0.11f);
    });
    Register(PanelGame::kBlastSound, [] {
        return AudioClip::Synthesize(PanelGame::kBlastSound, 0.45, SoundSynth::kRate, [](double t) {
            // The pitch heard is the slope of the phase 90t - 60t², that is 90 - 120t: it falls
            // from 90 Hz to 36 Hz over 0.45 seconds, twice as fast as the bracket suggests.
            float low = static_cast<float>(std::sin(2 * engine::Mathf::PI * (90 - 60 * t) * t));
            return 0.7f * Envelope(t, 0.005, 0.45) * (0.6f * Noise(t) + 0.5f * low);
        });
    });
    Register(PanelGame::kBombPlacement, [] {
        return AudioClip::Synthesize(PanelGame::kBombPlacement, 0.6, SoundSynth::kRate, [](double t) {
            return 0.8f * Envelope(t, 0.01, 0.6) * static_cast<float>(std::sin(2 * engine::Mathf::PI * (70 - 30 * t) * t));
        });
    });
    Register(PanelGame::kChainSound, [] {
        return AudioClip::Synthesize(PanelGame::kChainSound, 0.35, SoundSynth::kRate, [](double t) {
            double f = 400 + 2400 * t;
            // Subtracting the nearest whole number leaves -0.5 to 0.5, doubled to a sawtooth of -1
            // to 1: a phase of 1.25 gives 0.5. The pitch climbs from 400 Hz to 2080 Hz.
            float saw = static_cast<float>(2 * (f * t - std::floor(f * t + 0.5)));
            return 0.35f * Envelope(t, 0.01, 0.35) * saw;
        });
    });
    Register(PanelGame::kRefreshSound, [] {
        return AudioClip::Synthesize(PanelGame::kRefreshSound, 0.5, SoundSynth::kRate, [](double t) {
            // Half a sine wave replaces Envelope here: silent at both ends, loudest at 0.25
            // seconds. Its 0.5 must match the clip length passed above.
            float swell = static_cast<float>(std::sin(engine::Mathf::PI * t / 0.5));
            float tone = static_cast<float>(std::sin(2 * engine::Mathf::PI * (300 + 900 * t) * t));
            return 0.4f * swell * (0.5f * Noise(t) + 0.5f * tone);
        });
    });
    Register(PanelGame::kClearAllSound, [] {
        return SoundSynth::Arpeggio(PanelGame::kClearAllSound,
                                    {SoundSynth::Note(12), SoundSynth::Note(16), SoundSynth::Note(19), SoundSynth::Note(24),
                                     SoundSynth::Note(28)},
                                    0.06f);
    });
}
