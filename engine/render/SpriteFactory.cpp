/*
 * Draws sprites on the CPU and shares them through one map keyed by text. A builder brings its
 * sizes into range, writes its parameters into a key and returns the stored sprite if there is
 * one; otherwise it fills a texture and passes it to Remember. Shapes and icons are signed
 * distance functions that Mask samples at each pixel centre and turns into alpha, while Ball and
 * Gradient compute their colours directly. Since the key decides what is shared, a new parameter
 * that changes the pixels has to be part of it.
 */
#include "engine/render/SpriteFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Statics.h"

namespace engine::render {

namespace {

// The map is built on the first call, so code that runs during static initialization can already
// use it.
std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

StaticReset resetCache([] { Cache().clear(); });

// Shapes that reach the texture's edge stop half a pixel short of it, so their outermost
// pixels are half covered (antialiased) rather than cut off hard by the texture border.
constexpr float kInset = 0.5f;

// Adds a half before the cast to round to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp
// comes first because casting an out-of-range float to uint8_t is undefined.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// ---- signed distances (negative inside), in whatever units the caller uses ----

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float SdCircle(Vector2 p, Vector2 c, float r) { return Length(p - c) - r; }

// Folds the point into one quadrant and measures against a box shrunk by r, then takes r off again
// to round the corners. With half {10, 10} and r 2, a point 13 to the right of the centre has qx 5
// and qy -8, so the result is 5 + 0 - 2 = 3, its distance from the edge at 10.
float SdRoundBox(Vector2 p, Vector2 c, Vector2 half, float r) {
    float qx = std::fabs(p.x - c.x) - half.x + r, qy = std::fabs(p.y - c.y) - half.y + r;
    return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A capsule around the segment a-b, `thickness` wide.
float SdCapsule(Vector2 p, Vector2 a, Vector2 b, float thickness) {
    Vector2 pa = p - a, ba = b - a;
    // How far along the segment the nearest point lies, 0 at a and 1 at b. The tiny floor avoids
    // dividing by zero when both ends coincide; the capsule is then a circle.
    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return Length(pa - ba * h) - thickness / 2;
}

// Exact distance to a simple polygon (any winding, convex or not).
float SdPolygon(Vector2 p, std::span<const Vector2> v) {
    // Distances stay squared until the single square root at the end. The first corner seeds the
    // minimum, so the polygon needs at least one.
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i and starts at the last corner, which brings in the closing edge.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // Even-odd test: each edge that crosses the horizontal line through p to the right of p
        // flips the state. The strict comparison on both ends counts a corner shared by two edges
        // consistently and skips horizontal edges, so the division never sees a zero height.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}
// Corners written in place: an initializer list lives on the stack (no allocation a pixel).
float SdPolygon(Vector2 p, std::initializer_list<Vector2> v) { return SdPolygon(p, std::span<const Vector2>(v.begin(), v.size())); }

float Union(float a, float b) { return std::min(a, b); }
// Inside the result means inside a and outside b; negating b turns its inside out.
float Subtract(float a, float b) { return std::max(a, -b); }

// With y pointing down, a positive angle turns clockwise on screen.
Vector2 Rotate(Vector2 p, Vector2 c, float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    Vector2 d = p - c;
    return {c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs};
}

// ---- rasterizing ----

// A white mask whose coverage comes from a distance in pixels (about one pixel of ramp).
std::shared_ptr<Texture> Mask(int w, int h, const std::function<float(Vector2)>& distancePx) {
    auto t = std::make_shared<Texture>(w, h);
    auto& px = t->mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The row offset is computed as size_t so that large textures don't overflow int; each
            // pixel takes four bytes.
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = p[1] = p[2] = 255;  // white even where clear, so filtering never darkens edges
            // Samples the pixel centre. A distance of 0 gives half coverage, -0.5 or less is
            // opaque and 0.5 or more is clear, so distances must be in pixels for the ramp to be
            // one pixel wide.
            p[3] = ToByte(0.5f - distancePx({x + 0.5f, y + 0.5f}));
        }
    return t;
}

// The key also goes to the sprite as its name. An entry already under the key is replaced, which
// is why the builders call Find first.
std::shared_ptr<Sprite> Remember(const std::string& key, std::shared_ptr<Texture> texture) {
    auto sprite = Sprite::FromTexture(std::move(texture), key);
    Cache()[key] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Find(const std::string& key) {
    auto it = Cache().find(key);
    return it == Cache().end() ? nullptr : it->second;
}

// Icon shapes in unit coordinates (0..1 over the square, y down); distance in the same units.
float IconDistance(SpriteFactory::Icon icon, Vector2 p) {
    using Icon = SpriteFactory::Icon;
    // A value outside the enum falls out of the switch to distance 1, which MakeIcon scales to at
    // least 4 pixels, so the icon comes out clear.
    switch (icon) {
        case Icon::Star: {
            // Its corners once, not at every pixel.
            static const std::array<Vector2, 10> pts = [] {
                std::array<Vector2, 10> out;
                for (int i = 0; i < 10; ++i) {
                    // Starts at the top, since y points down, and steps 36 degrees, alternating
                    // outer and inner corners. The first one lands at (0.5, 0.53 - 0.47) = (0.5,
                    // 0.06).
                    float a = -Mathf::PI / 2 + i * Mathf::PI / 5;
                    float r = (i % 2 == 0) ? 0.47f : 0.2f;
                    out[static_cast<size_t>(i)] = {0.5f + r * std::cos(a), 0.53f + r * std::sin(a)};
                }
                return out;
            }();
            // Taking a constant off a distance grows the shape by that much and rounds its
            // corners; at 64 pixels, 0.015 is just under one pixel. Other icons use the same
            // trick.
            return SdPolygon(p, std::span<const Vector2>(pts)) - 0.015f;
        }
        case Icon::Heart: {
            // Two discs form the top, and the four-cornered polygon fills the space between them
            // and runs down to the point.
            float lobes = Union(SdCircle(p, {0.31f, 0.37f}, 0.2f), SdCircle(p, {0.69f, 0.37f}, 0.2f));
            float point = SdPolygon(p, {{0.12f, 0.43f}, {0.5f, 0.37f}, {0.88f, 0.43f}, {0.5f, 0.87f}});
            return Union(lobes, point - 0.02f);
        }
        case Icon::Check:
            return Union(SdCapsule(p, {0.18f, 0.52f}, {0.41f, 0.75f}, 0.14f),
                         SdCapsule(p, {0.41f, 0.75f}, {0.83f, 0.27f}, 0.14f));
        case Icon::Cross:
            return Union(SdCapsule(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.15f),
                         SdCapsule(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.15f));
        case Icon::Play:
            return SdPolygon(p, {{0.3f, 0.18f}, {0.84f, 0.5f}, {0.3f, 0.82f}}) - 0.04f;
        case Icon::Pause:
            return Union(SdRoundBox(p, {0.33f, 0.5f}, {0.1f, 0.32f}, 0.04f),
                         SdRoundBox(p, {0.67f, 0.5f}, {0.1f, 0.32f}, 0.04f));
        case Icon::Coin: {
            // The rim covers radii 0.39 to 0.47 and the face ends at 0.34, which leaves a clear
            // groove between them. The face also has an upright slot cut out of its middle.
            float rim = Subtract(SdCircle(p, {0.5f, 0.5f}, 0.47f), SdCircle(p, {0.5f, 0.5f}, 0.39f));
            float face = Subtract(SdCircle(p, {0.5f, 0.5f}, 0.34f), SdRoundBox(p, {0.5f, 0.5f}, {0.05f, 0.19f}, 0.05f));
            return Union(rim, face);
        }
        case Icon::Gear: {
            float d = SdCircle(p, {0.5f, 0.5f}, 0.32f);
            for (int k = 0; k < 8; ++k) {
                // Turns the sample point back by k * 45 degrees instead of turning the tooth, so
                // one tooth at the top serves for all eight.
                Vector2 q = Rotate(p, {0.5f, 0.5f}, -k * Mathf::PI / 4);
                // The tooth reaches from y 0.02 to 0.22 and the disc's top is at 0.18, so they
                // overlap and no seam shows.
                d = Union(d, SdRoundBox(q, {0.5f, 0.12f}, {0.075f, 0.1f}, 0.025f));
            }
            return Subtract(d, SdCircle(p, {0.5f, 0.5f}, 0.13f));
        }
        case Icon::Arrow:
            return Union(SdRoundBox(p, {0.36f, 0.5f}, {0.24f, 0.085f}, 0.03f),
                         SdPolygon(p, {{0.5f, 0.18f}, {0.9f, 0.5f}, {0.5f, 0.82f}}) - 0.02f);
        case Icon::Plus:
            return Union(SdRoundBox(p, {0.5f, 0.5f}, {0.38f, 0.1f}, 0.05f),
                         SdRoundBox(p, {0.5f, 0.5f}, {0.1f, 0.38f}, 0.05f));
        case Icon::Lightning:
            return SdPolygon(p, {{0.62f, 0.04f}, {0.2f, 0.56f}, {0.47f, 0.56f}, {0.38f, 0.96f},
                                 {0.8f, 0.42f}, {0.54f, 0.42f}, {0.68f, 0.04f}}) - 0.01f;
        case Icon::Bomb: {
            float body = SdCircle(p, {0.44f, 0.6f}, 0.33f);
            float cap = SdRoundBox(Rotate(p, {0.66f, 0.32f}, -Mathf::PI / 4), {0.66f, 0.32f}, {0.09f, 0.06f}, 0.02f);
            float fuse = SdCapsule(p, {0.7f, 0.27f}, {0.8f, 0.15f}, 0.05f);
            float spark = SdCircle(p, {0.85f, 0.1f}, 0.07f);
            return Union(Union(body, cap), Union(fuse, spark));
        }
        case Icon::Refresh: {
            // Two arcs, each ending in an arrowhead, chasing each other round the centre.
            Vector2 c{0.5f, 0.5f};
            float r = 0.3f, band = 0.1f;
            // Distance to a band centred on radius 0.3 and 0.1 wide, that is radii 0.25 to 0.35.
            float ring = std::fabs(Length(p - c) - r) - band / 2;
            float a = std::atan2(p.y - c.y, p.x - c.x);
            auto inGap = [](float angle, float from, float to) {
                // fmod keeps the sign of its argument, so 4 * PI is added to make it positive
                // before wrapping. For angle 0 in the gap from -0.35 to 0.35, t is 0.35, below the
                // gap's width of 0.7.
                float t = std::fmod(angle - from + 4 * Mathf::PI, 2 * Mathf::PI);
                return t < std::fmod(to - from + 4 * Mathf::PI, 2 * Mathf::PI);
            };
            float d = 1;
            if (!inGap(a, -0.35f, 0.35f) && !inGap(a, Mathf::PI - 0.35f, Mathf::PI + 0.35f)) d = ring;
            for (float end : {-0.35f, Mathf::PI - 0.35f}) {
                // This point is the middle of the arrowhead's base, where the arc stops. The head
                // runs 0.2 along the tangent and so nearly fills the gap, whose arc is 0.7 * 0.3 =
                // 0.21 long.
                Vector2 tip = c + Vector2{std::cos(end), std::sin(end)} * r;
                Vector2 radial{std::cos(end), std::sin(end)}, tangent{-std::sin(end), std::cos(end)};
                d = Union(d, SdPolygon(p, {tip + radial * 0.14f, tip - radial * 0.14f, tip + tangent * 0.2f}));
            }
            return d;
        }
        case Icon::Hand: {
            float finger = SdCapsule(p, {0.44f, 0.14f}, {0.44f, 0.58f}, 0.15f);
            float palm = SdRoundBox(p, {0.55f, 0.7f}, {0.21f, 0.2f}, 0.09f);
            float f2 = SdCapsule(p, {0.59f, 0.47f}, {0.59f, 0.6f}, 0.13f);
            float f3 = SdCapsule(p, {0.71f, 0.5f}, {0.71f, 0.62f}, 0.12f);
            float thumb = SdCapsule(p, {0.36f, 0.68f}, {0.22f, 0.53f}, 0.13f);
            return Union(Union(finger, palm), Union(Union(f2, f3), thumb));
        }
    }
    return 1;
}

}  // namespace

std::shared_ptr<Sprite> SpriteFactory::White() {
    if (auto s = Find("white")) return s;
    return Remember("white", Texture::Create(1, 1, Color::white()));
}

std::shared_ptr<Sprite> SpriteFactory::Circle(int diameter) {
    diameter = std::max(diameter, 1);
    std::string key = fmt::format("circle/{}", diameter);
    if (auto s = Find(key)) return s;
    // Diameter 64 gives centre 32 and radius 31.5, so the edge stays half a pixel inside the
    // texture.
    float c = diameter / 2.0f, r = c - kInset;
    return Remember(key, Mask(diameter, diameter, [c, r](Vector2 p) { return SdCircle(p, {c, c}, r); }));
}

std::shared_ptr<Sprite> SpriteFactory::Ring(int diameter, float thickness) {
    diameter = std::max(diameter, 1);
    // The thickness enters the key to two decimals and before clamping, so values that print alike
    // share a sprite.
    std::string key = fmt::format("ring/{}/{:.2f}", diameter, thickness);
    if (auto s = Find(key)) return s;
    float c = diameter / 2.0f, r = c - kInset, t = std::clamp(thickness, 0.5f, r);
    return Remember(key, Mask(diameter, diameter, [c, r, t](Vector2 p) {
                        // Distance to the band's centre line less half its width. Diameter 64 and
                        // thickness 8 put that line at 31.5 - 4 = 27.5, with the band running from
                        // 23.5 to 31.5.
                        return std::fabs(Length(p - Vector2{c, c}) - (r - t / 2)) - t / 2;
                    }));
}

std::shared_ptr<Sprite> SpriteFactory::Ball(int diameter, Color base) {
    diameter = std::max(diameter, 1);
    // Colours are keyed to three decimals, so two that differ by less may answer the same ball.
    std::string key = fmt::format("ball/{}/{:.3f},{:.3f},{:.3f},{:.3f}", diameter, base.r, base.g, base.b, base.a);
    if (auto s = Find(key)) return s;
    auto t = std::make_shared<Texture>(diameter, diameter);
    auto& px = t->mutablePixels();
    float r = diameter / 2.0f;
    // Light from the upper left, towards the viewer.
    const float lx = -0.45f, ly = -0.55f, lz = 0.70f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            // Maps the pixel centre to -1..1 across the ball; these are also the x and y of the
            // sphere's surface normal.
            float nx = (x + 0.5f - r) / r, ny = (y + 0.5f - r) / r;
            float d2 = nx * nx + ny * ny;
            // The same one-pixel ramp as in Mask, so the distance is scaled back to pixels first.
            float coverage = std::clamp(0.5f - (std::sqrt(d2) * r - (r - kInset)), 0.0f, 1.0f);
            // The normal's z follows from its unit length. Corner pixels lie outside the disc,
            // where d2 exceeds 1; limiting it keeps the square root away from negative numbers.
            float nz = std::sqrt(std::max(0.0f, 1 - std::min(d2, 1.0f)));
            float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / ll);
            // Blinn highlight with the viewer straight ahead.
            float hx = lx / ll, hy = ly / ll, hz = lz / ll + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
            // The high power keeps the highlight small: a cosine of 0.9 already falls to about
            // 0.05.
            float specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 28.0f);
            // Runs from 0.62 facing away from the light to 1.10 facing it; ToByte clamps whatever
            // exceeds 1.
            float shade = 0.62f + 0.48f * diffuse;
            // Darkening starts at 78% of the radius and grows with the square, up to 35% at the
            // edge.
            float rim = std::clamp((std::sqrt(d2) - 0.78f) / 0.22f, 0.0f, 1.0f);
            shade *= 1 - 0.35f * rim * rim;
            Color c{base.r * shade, base.g * shade, base.b * shade, base.a * coverage};
            // The white target carries the pixel's own alpha, so the highlight changes the colour
            // but not the coverage.
            c = Color::Lerp(c, {1, 1, 1, c.a}, specular * 0.75f);
            uint8_t* p = &px[(static_cast<size_t>(y) * diameter + x) * 4];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    return Remember(key, std::move(t));
}

std::shared_ptr<Sprite> SpriteFactory::RoundedRect(int width, int height, float radius, float outline) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Clamped before the key is formed, so oversized radii share one entry: 40x20 with radius 50
    // becomes radius 10.
    radius = std::clamp(radius, 0.0f, std::min(width, height) / 2.0f);
    std::string key = fmt::format("rrect/{}x{}/{:.2f}/{:.2f}", width, height, radius, outline);
    if (auto s = Find(key)) return s;
    Vector2 c{width / 2.0f, height / 2.0f}, half = c - Vector2{kInset, kInset};
    auto tex = Mask(width, height, [c, half, radius, outline](Vector2 p) {
        float d = SdRoundBox(p, c, half, radius);
        // Folding the distance around -outline / 2 leaves a band just inside the edge. With
        // outline 4, d = 0 and d = -4 both give 0, and d = -2 gives -2, the middle of the band.
        return outline > 0 ? std::fabs(d + outline / 2) - outline / 2 : d;
    });
    // The borders are set below on the very object now in the cache, so later hits get them too.
    auto sprite = Remember(key, std::move(tex));
    // The corners (and an outline band) stay whole; the middle stretches.
    float border = std::ceil(std::max({radius, outline, 1.0f}));
    // Leaves at least one column and row to stretch: a width of 9 allows borders of 4 and a middle
    // of 1. A one-pixel side gets no border.
    float bx = std::min(border, std::floor((width - 1) / 2.0f)), by = std::min(border, std::floor((height - 1) / 2.0f));
    sprite->borderLeft = sprite->borderRight = std::max(bx, 0.0f);
    sprite->borderTop = sprite->borderBottom = std::max(by, 0.0f);
    return sprite;
}

std::shared_ptr<Sprite> SpriteFactory::Gradient(int width, int height, Color from, Color to, GradientDirection direction) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::string key = fmt::format("gradient/{}x{}/{}/{:.3f},{:.3f},{:.3f},{:.3f}/{:.3f},{:.3f},{:.3f},{:.3f}", width,
                                  height, direction == GradientDirection::Vertical ? "v" : "h", from.r, from.g, from.b,
                                  from.a, to.r, to.g, to.b, to.a);
    if (auto s = Find(key)) return s;
    auto t = std::make_shared<Texture>(width, height);
    bool vertical = direction == GradientDirection::Vertical;
    int steps = vertical ? height : width;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int i = vertical ? y : x;
            // Dividing by steps - 1 makes the last step exactly `to`: five rows use 0, 0.25, 0.5,
            // 0.75 and 1. A single step has nothing to divide by and takes `from`.
            t->SetPixel(x, y, Color::Lerp(from, to, steps > 1 ? static_cast<float>(i) / (steps - 1) : 0.0f));
        }
    return Remember(key, std::move(t));
}

std::shared_ptr<Sprite> SpriteFactory::MakeIcon(Icon icon, int size) {
    size = std::max(size, 4);
    std::string key = fmt::format("icon/{}/{}", IconName(icon), size);
    if (auto s = Find(key)) return s;
    float scale = static_cast<float>(size);
    // Pixels go into the unit square and the distance comes back in pixels, which keeps the edge
    // ramp one pixel wide at every icon size.
    return Remember(key, Mask(size, size, [icon, scale](Vector2 p) { return IconDistance(icon, p / scale) * scale; }));
}

// These names are part of MakeIcon's cache key, so each icon needs its own; two sharing a name
// would answer each other's sprite at the same size.
const char* SpriteFactory::IconName(Icon icon) {
    switch (icon) {
        case Icon::Star: return "star";
        case Icon::Heart: return "heart";
        case Icon::Check: return "check";
        case Icon::Cross: return "cross";
        case Icon::Play: return "play";
        case Icon::Pause: return "pause";
        case Icon::Coin: return "coin";
        case Icon::Gear: return "gear";
        case Icon::Arrow: return "arrow";
        case Icon::Plus: return "plus";
        case Icon::Lightning: return "lightning";
        case Icon::Bomb: return "bomb";
        case Icon::Refresh: return "refresh";
        case Icon::Hand: return "hand";
    }
    return "icon";
}

size_t SpriteFactory::cacheSize() { return Cache().size(); }
// Sprites still held elsewhere live on through their shared_ptr, but the next request builds a new
// object.
void SpriteFactory::ClearCache() { Cache().clear(); }

}  // namespace engine::render
